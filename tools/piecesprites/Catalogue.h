#pragma once
#include <string>
#include <vector>

namespace piecesprites {

// One picture drawn from a single emoji: the sprite's name and the emoji's UTF-8 text.
struct EmojiPiece {
    std::string Name;
    std::string Emoji;
};

// The ordinary kinds 1 to 60, in id order. Chosen so that no two share both colour and outline at a
// glance: fruit and vegetables, animal faces and whole animals, then objects.
const std::vector<EmojiPiece>& OrdinaryKinds();
// The alternative pictures some kinds show on some levels; none of them looks like an ordinary kind.
const std::vector<EmojiPiece>& Alternates();

} // namespace piecesprites
