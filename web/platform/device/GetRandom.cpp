// emscripten's libc draws random bytes from the browser's crypto.getRandomValues through
// getentropy, but has no getrandom, which SecureRandom reads (a short read is taken again).
#include <unistd.h>

#include <algorithm>
#include <cstddef>

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned) {
    const std::size_t chunk = std::min<std::size_t>(length, 256);  // getentropy's limit
    return getentropy(buffer, chunk) == 0 ? static_cast<ssize_t>(chunk) : -1;
}
