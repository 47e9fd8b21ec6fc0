/*
 * Draws every picture job to a PNG file on up to eight threads, then builds one contact sheet from
 * the job paths. The workers share a list that no longer changes and take indices from an atomic
 * counter. The first failure stops further jobs from starting and is thrown again once all threads
 * have joined.
 */
#include "art/Art.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "art/ContactSheet.h"
#include "art/Jobs.h"
#include "common/Progress.h"

namespace content {

namespace {

void run(const art::ArtJob& job, const Output& out) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    job.draw(cr);
    cairo_destroy(cr);
    auto file = out.prepare(job.path + ".png");
    auto status = cairo_surface_write_to_png(surface, file.c_str());
    // Destroyed before the status is checked, so a failed write does not leak the surface.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + job.path);
}

art::Jobs allJobs() {
    art::Jobs jobs;
    art::addCharacterJobs(jobs);
    art::addBackdropJobs(jobs);
    art::addCoverJobs(jobs);
    art::addPlayJobs(jobs);
    art::addInterfaceJobs(jobs);
    art::addBonusJobs(jobs);
    art::addTitleJobs(jobs);
    art::addRankingJobs(jobs);
    art::addCaptionJobs(jobs);
    art::addComicJobs(jobs);
    return jobs;
}

}  // namespace

void writeArt(Output& out) {
    const art::Jobs jobs = allJobs();
    Progress progress("pictures", jobs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::string failure;
    // Draw functions run at the same time on several threads, so they must not change shared state
    // unguarded.
    auto worker = [&] {
        for (std::size_t i; !failed && (i = next++) < jobs.size();) {
            try {
                run(jobs[i], out);
                progress.step();
            } catch (const std::exception& e) {
                // Only the thread that turns the flag from false to true writes the text, which is
                // read after the joins.
                if (!failed.exchange(true)) failure = e.what();
            }
        }
    };
    // hardware_concurrency may return 0, which becomes one thread.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    if (failed) throw std::runtime_error(failure);

    std::vector<std::string> paths;
    for (const auto& job : jobs) paths.push_back(job.path);
    art::writeContactSheet(out.root(), paths, out.root() / "contact-sheet.png");
}

}  // namespace content
