/*
 * Maps a star to the matching score threshold of the level design, and yields 0 for None and for
 * values outside the enum.
 */
#include "rules/goals/star_type.h"

#include "board/level/level_design.h"

int StarScore(const LevelDesign& design, StarType star) {
    switch (star) {
        case StarType::First:
            return design.firstStarScore;
        case StarType::Second:
            return design.secondStarScore;
        case StarType::Third:
            return design.thirdStarScore;
        case StarType::None:
            break;
    }
    return 0;
}
