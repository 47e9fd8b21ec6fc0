#pragma once
// A picture to draw: its resource path, its size and the code that draws it.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content::art {

struct ArtJob {
    std::string path;  // resource path without ".png"
    int width, height;
    std::function<void(cairo_t*)> draw;
};
using Jobs = std::vector<ArtJob>;

// Each family of pictures adds its jobs.
void addCharacterJobs(Jobs& jobs);
void addBackdropJobs(Jobs& jobs);
void addCoverJobs(Jobs& jobs);
void addPlayJobs(Jobs& jobs);
void addInterfaceJobs(Jobs& jobs);
void addBonusJobs(Jobs& jobs);
void addTitleJobs(Jobs& jobs);
void addRankingJobs(Jobs& jobs);
void addCaptionJobs(Jobs& jobs);
void addComicJobs(Jobs& jobs);

}  // namespace content::art
