// beatpurse-content: writes every asset of the game under one folder.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "art/Art.h"
#include "audio/Audio.h"
#include "common/Output.h"
#include "data/Data.h"

int main(int argc, char** argv) {
    std::string out = "assets";
    bool audio = true, art = true;
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            std::string part = argv[++i];
            audio = part == "audio";
            art = part == "art";
        } else {
            std::fprintf(stderr, "usage: beatpurse-content [--out DIR] [--only audio|art] [--jobs N]\n");
            return 2;
        }
    }
    // Clips are tens of megabytes each: give every such buffer back to the
    // system when it is freed, instead of letting the threads' heaps keep it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    try {
        content::Output output(out);
        if (audio) content::writeAudio(output, jobs);
        if (art) {
            content::writeArt(output, jobs);
            content::writeData(output);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "beatpurse-content: %s\n", e.what());
        return 1;
    }
    return 0;
}
