#pragma once
// The game's files as the page streams them in (engine/web/file_stream.js): what has arrived,
// what to fetch first, and a retry after the network failed.

#include "engine/interfaces.hpp"

namespace engine::web {

class PageFileStream : public engine::FileStream {
  public:
    double arrived(const std::vector<std::string>& files) const override;
    void need(const std::vector<std::string>& files) override;
    void prefer(const std::vector<std::string>& files) override;
    bool failed() const override;
    void retry() override;
    void playerWaits(bool waiting) override;
};

}  // namespace engine::web
