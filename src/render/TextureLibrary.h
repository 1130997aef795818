#pragma once

#include <functional>
#include <map>
#include <string>

#include <osg/Texture2D>
#include <osg/ref_ptr>

namespace vantu {

// The textures of one scene, loaded once per file name through the toolkit's image plugins.
// A file that is missing or unreadable is reported once and yields no texture, so its piece
// keeps its colour.
class TTextureLibrary {
public:
  using TReport = std::function<void(const std::string& message)>;

  explicit TTextureLibrary(TReport report);

  // None when the image cannot be loaded.
  osg::ref_ptr<osg::Texture2D> Texture(const std::string& fileName);

private:
  TReport report_;
  std::map<std::string, osg::ref_ptr<osg::Texture2D>> textures_;
};

}  // namespace vantu
