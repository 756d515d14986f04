#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// A folder of its own under the system's temporary folder, made on
// construction and removed with everything in it on destruction.  Throws
// std::filesystem::filesystem_error when the folder cannot be made.
class TempFolder {
public:
    // The folder's name starts with prefix, followed by random characters.
    explicit TempFolder(std::string_view prefix = "hang-pindle");
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const noexcept { return path_; }

    // Writes exactly these bytes to the file `name` in the folder, replacing
    // any file of that name, and returns the file's path.  Throws
    // std::filesystem::filesystem_error when the file cannot be written whole.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// The bytes of a file, all of them; "" when it cannot be read.
std::string contentOf(const std::filesystem::path& file);

}  // namespace support
