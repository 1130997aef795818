#include "render/TextureLibrary.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <osgDB/ReadFile>

namespace vantu {
namespace {

osg::ref_ptr<osg::Image> ReadImage(const std::string& fileName) {
  // The plugins would also search their own paths and read devices; only a file will do.
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return nullptr;
  return osgDB::readRefImageFile(fileName);
}

}  // namespace

TTextureLibrary::TTextureLibrary(TReport report) : report_(std::move(report)) {}

osg::ref_ptr<osg::Texture2D> TTextureLibrary::Texture(const std::string& fileName) {
  const auto known = textures_.find(fileName);
  if (known != textures_.end()) return known->second;

  osg::ref_ptr<osg::Texture2D> texture;
  if (const osg::ref_ptr<osg::Image> image = ReadImage(fileName); image && image->valid()) {
    texture = new osg::Texture2D(image.get());
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::REPEAT);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR_MIPMAP_LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  } else if (report_) {
    report_("The image " + fileName + " cannot be loaded; its surfaces are drawn in colour.");
  }
  textures_.emplace(fileName, texture);
  return texture;
}

}  // namespace vantu
