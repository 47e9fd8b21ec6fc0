/*
 * Gathers the drawing jobs of every picture group into one list, renders each job to a PNG under
 * the output root on several threads, and then builds a contact sheet from the same list of paths.
 * Each job draws on a Cairo surface of its own, so the jobs share no drawing state.
 */
#include "art/Art.h"

#include <functional>
#include <stdexcept>

#include "art/ContactSheet.h"
#include "art/Jobs.h"
#include "common/TaskPool.h"

namespace content {

namespace {

void run(const art::ArtJob& job, const Output& out) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    job.draw(cr);
    cairo_destroy(cr);
    auto file = out.prepare(job.path + ".png");
    auto status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    // Thrown only after the surface is destroyed, so a failed write does not leak it.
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

void writeArt(Output& out, unsigned threads) {
    const art::Jobs jobs = allJobs();
    std::vector<std::function<void()>> work;
    // The closures hold references into jobs, which therefore has to stay alive and unchanged
    // until runInParallel is done.
    for (const auto& job : jobs) work.push_back([&job, &out] { run(job, out); });
    Progress progress("pictures", jobs.size());
    runInParallel(work, progress, threads);

    std::vector<std::string> paths;
    for (const auto& job : jobs) paths.push_back(job.path);
    art::writeContactSheet(out.root(), paths, out.root() / "contact-sheet.png");
}

}  // namespace content
