// The girl in each outfit, and her four looks by house grade.
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "common/Catalog.h"

namespace content::art {

void addCharacterJobs(Jobs& jobs) {
    for (int i = 0; i < int(kOutfits.size()); ++i)
        jobs.push_back({paths::character(kOutfits[i]), 600, 900,
                        [i](cairo_t* cr) { drawGirl(cr, outfitLook(i), Face::Smile, 12, 36, 0.96); }});
    const Face faces[] = {Face::Sad, Face::Smile, Face::Wink, Face::Grin};
    for (int g = 0; g < paths::kHouseGrades; ++g)
        jobs.push_back({paths::homeGrade(g), 600, 900,
                        [g, face = faces[g]](cairo_t* cr) { drawGirl(cr, gradeLook(g), face, 12, 36, 0.96); }});
}

}  // namespace content::art
