#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace vantu {

// Writes content to file so that the file is either its old self or wholly the new content,
// whatever stops the program meanwhile (a kill, a full disk, a power cut): the bytes go to a
// temporary name in the same folder, reach the disk, and are renamed over the file. Throws
// std::runtime_error naming the file, with the system's reason, when any step fails; the
// temporary file is then removed and the old file left as it was.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The temporary name WriteFileAtomically uses for file.
std::filesystem::path PartialFileName(const std::filesystem::path& file);

// Removes the temporary files that writes cut short left in folder and its subfolders.
void RemovePartialFiles(const std::filesystem::path& folder);

// For tests that end the program in the middle of a write: called with the file's name once
// part of its content is on its temporary name. Empty by default.
void SetPartialWriteHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace vantu
