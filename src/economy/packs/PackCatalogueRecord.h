#pragma once
// The shop catalogue's record of a pack named by its full pack ID: the
// backend's IDs ("type#tier#id") match the product whose catalogue key is
// "Pack#tier#id". The record tells the pack's tier (its sub-type) and what
// it holds (its content lines); the catalogue is the backend's.
#include "economy/shop/Product.h"

#include <optional>
#include <string>

namespace GVX {

std::optional<Shop::Product> PackCatalogueRecord(const std::string& packID);

}  // namespace GVX
