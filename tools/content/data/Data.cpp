/*
 * Writes three JSON documents from compile-time tables and the sprite index, each indented by two
 * spaces and closed with a newline, which dump() does not add.
 */
#include "data/Data.h"

#include <nlohmann/json.hpp>

#include "data/Economy.h"
#include "data/SpriteIndex.h"

namespace content {

void writeData(Output& out) {
    using nlohmann::json;
    out.write("data/rates.json",
              json{{"clothRate", economy::kClothRate}, {"backgroundRate", economy::kBackgroundRate}}.dump(2) + "\n");
    out.write("data/prices.json",
              json{{"clothPrice", economy::kClothPrice}, {"housePrice", economy::kHousePrice}}.dump(2) + "\n");
    out.write("data/sprites.json", spriteIndex().dump(2) + "\n");
}

}  // namespace content
