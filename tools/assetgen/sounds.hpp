#pragma once
// The families of sounds beyond the effects, each added by a file of its own.

#include "tools/assetgen/catalog.hpp"

namespace assetgen {

void addSongs(Catalog& catalog);

}  // namespace assetgen
