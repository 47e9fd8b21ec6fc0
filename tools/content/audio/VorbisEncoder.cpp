/*
 * Encodes a whole clip to Ogg Vorbis in memory. Samples go into the analysis state, come out as
 * blocks, become packets and are gathered into pages that are appended to the result. The three
 * headers come first, then the audio in chunks, then an end mark that releases what the encoder
 * still holds.
 */
#include "audio/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace {

// Derives the stream serial from the name, so a clip gets the same serial on every run. The
// unsigned cast gives equal results where char is signed, and the mask keeps the value
// non-negative.
int serialFor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

}  // namespace

std::vector<std::uint8_t> encodeVorbis(const Pcm& pcm, float quality, std::string_view name) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.sampleRate, quality) != 0)
        throw std::runtime_error("vorbis encoder refused its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serialFor(name));

    std::vector<std::uint8_t> out;
    ogg_page page;
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    // The flush after the headers closes their last page, because Vorbis audio must begin on a
    // fresh one.
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page)) append(page);

    // Takes out every block that is ready; pages are written here only once they are full enough.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
    };

    const std::size_t frames = pcm.frames();
    const std::size_t chunk = 4096;
    for (std::size_t start = 0; start < frames; start += chunk) {
        std::size_t n = std::min(chunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        // The encoder wants one array per channel: in stereo, frame 5 of channel 1 is sample 5 * 2
        // + 1 = 11.
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < pcm.channels; ++c) buffer[c][i] = pcm.samples[(start + i) * pcm.channels + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero frames marks the end of the audio. The drain then yields the remaining blocks,
    // and the flush forces out the last, partly filled page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) append(page);

    // The info structure is cleared last because the analysis state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace content
