#include "Catalogue.h"

namespace piecesprites {

const std::vector<EmojiPiece>& OrdinaryKinds()
{
    static const std::vector<EmojiPiece> kinds {
        { "piece_01", "\U0001F34E" }, // red apple
        { "piece_02", "\U0001F34C" }, // banana
        { "piece_03", "\U0001F347" }, // grapes
        { "piece_04", "\U0001F349" }, // watermelon
        { "piece_05", "\U0001F34A" }, // tangerine
        { "piece_06", "\U0001F353" }, // strawberry
        { "piece_07", "\U0001F34D" }, // pineapple
        { "piece_08", "\U0001F95D" }, // kiwi
        { "piece_09", "\U0001F352" }, // cherries
        { "piece_10", "\U0001F951" }, // avocado
        { "piece_11", "\U0001F350" }, // pear
        { "piece_12", "\U0001F955" }, // carrot
        { "piece_13", "\U0001F33D" }, // corn
        { "piece_14", "\U0001F344" }, // mushroom
        { "piece_15", "\U0001F966" }, // broccoli
        { "piece_16", "\U0001F346" }, // aubergine
        { "piece_17", "\U0001F438" }, // frog
        { "piece_18", "\U0001F437" }, // pig
        { "piece_19", "\U0001F43C" }, // panda
        { "piece_20", "\U0001F98A" }, // fox
        { "piece_21", "\U0001F42F" }, // tiger
        { "piece_22", "\U0001F435" }, // monkey
        { "piece_23", "\U0001F427" }, // penguin
        { "piece_24", "\U0001F419" }, // octopus
        { "piece_25", "\U0001F98B" }, // butterfly
        { "piece_26", "\U0001F41E" }, // ladybird
        { "piece_27", "\U0001F422" }, // turtle
        { "piece_28", "\U0001F433" }, // whale
        { "piece_29", "\U0001F984" }, // unicorn
        { "piece_30", "\U0001F414" }, // hen
        { "piece_31", "\U0001F989" }, // owl
        { "piece_32", "\U0001F41D" }, // bee
        { "piece_33", "\U0001F980" }, // crab
        { "piece_34", "\U0001F418" }, // elephant
        { "piece_35", "\U0001F992" }, // giraffe
        { "piece_36", "\U0001F99C" }, // parrot
        { "piece_37", "\U0001F40C" }, // snail
        { "piece_38", "\u26BD" }, // football
        { "piece_39", "\U0001F3AF" }, // target
        { "piece_40", "\U0001F388" }, // balloon
        { "piece_41", "\U0001F381" }, // gift
        { "piece_42", "\U0001F514" }, // bell
        { "piece_43", "\u2B50" }, // star
        { "piece_44", "\U0001F308" }, // rainbow
        { "piece_45", "\U0001F33B" }, // sunflower
        { "piece_46", "\U0001F335" }, // cactus
        { "piece_47", "\U0001F340" }, // clover
        { "piece_48", "\U0001F338" }, // blossom
        { "piece_49", "\U0001F3B8" }, // guitar
        { "piece_50", "\u26F5" }, // sailing boat
        { "piece_51", "\U0001F3A9" }, // top hat
        { "piece_52", "\U0001F451" }, // crown
        { "piece_53", "\U0001F48E" }, // gem
        { "piece_54", "\U0001F9C1" }, // cupcake
        { "piece_55", "\U0001F369" }, // doughnut
        { "piece_56", "\U0001F366" }, // ice cream
        { "piece_57", "\U0001F355" }, // pizza
        { "piece_58", "\U0001F354" }, // burger
        { "piece_59", "\U0001F3B2" }, // die
        { "piece_60", "\U0001F9F2" }, // magnet
    };
    return kinds;
}

const std::vector<EmojiPiece>& Alternates()
{
    static const std::vector<EmojiPiece> alternates {
        { "piece_05b", "\U0001F34B" }, // lemon
        { "piece_06b", "\U0001F965" }, // coconut
        { "piece_13b", "\U0001F428" }, // koala
        { "piece_18b", "\U0001F430" }, // rabbit
        { "piece_28b", "\U0001F994" }, // hedgehog
        { "piece_36b", "\U0001F3BA" }, // trumpet
        { "piece_43b", "\U0001F36A" }, // cookie
        { "piece_57b", "\U0001F432" }, // dragon
    };
    return alternates;
}

} // namespace piecesprites
