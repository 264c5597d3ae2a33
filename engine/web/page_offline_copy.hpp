#pragma once
// The page's copy of the game for play with no network: the files of this build kept by its
// service worker in the browser's cache. The page's side (engine/web/offline.js) does the work;
// this reads how far it has come and asks it to fetch the rest.

#include "engine/offline_copy.hpp"

namespace engine::web {

class PageOfflineCopy : public engine::OfflineCopy {
  public:
    State state() const override;
    void save() override;
};

}  // namespace engine::web
