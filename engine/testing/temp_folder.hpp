#pragma once
// A fresh folder under the system's temporary folder, for one test or benchmark, removed with
// everything in it. When it cannot be made the constructor throws: a test must never write its
// files into the working folder instead.

#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "quarn");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
