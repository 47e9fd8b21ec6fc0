#include "platform/app/SoftwareGl.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace bp {

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

namespace {

// Of the context current on this thread.
std::string currentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return {};
    // The renderer's context is current on this thread once it exists.
    return currentGlRenderer();
}

std::string probeGlRenderer() {
    auto probe = [] {
        std::string name;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return name;
        if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
            if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
                name = currentGlRenderer();
                SDL_GL_DeleteContext(context);
            }
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return name;
    };
    // With the display open here already, the child could not have its own.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return probe();
    // Else in a child process, so that the GL driver (llvmpipe alone is tens
    // of megabytes) is never loaded here when it goes unused.
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const std::string name = probe();
        const ssize_t written = ::write(out[1], name.data(), name.size());
        ::_exit(written == ssize_t(name.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string name;
    char buffer[256];
    for (ssize_t got; child > 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        name.append(buffer, std::size_t(got));
    ::close(out[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? name : "";
}

}  // namespace bp
