// Draws every picture the game asks for, copies its fonts and writes the asset manifest.
// Usage: assetgen OUTPUT_DIR [FONT_ID=FONT_FILE[@SIZE_SCALE] ...]
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Manifest.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// One font to copy into the output folder and list in the manifest, parsed from a command-line
// argument.
struct FontCopy {
    std::string id;
    fs::path source;
    double sizeScale = 1; // a stand-in face drawn at this multiple of the size asked
};

// "ID=FILE" or "ID=FILE@SIZE_SCALE".
FontCopy fontCopyOf(const std::string& argument)
{
    auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error("a font is given as ID=FILE[@SIZE_SCALE], not " + argument);
    // Until an '@' is found, the whole text after '=' is the source file.
    FontCopy font { argument.substr(0, equals), argument.substr(equals + 1) };
    auto at = argument.rfind('@');
    if (at != std::string::npos && at > equals) {
        font.source = argument.substr(equals + 1, at - equals - 1);
        std::string scale = argument.substr(at + 1);
        auto [end, error] = std::from_chars(scale.data(), scale.data() + scale.size(), font.sizeScale);
        // The whole text must parse, and !(x > 0) also rejects NaN along with zero and negative
        // values.
        if (error != std::errc() || end != scale.data() + scale.size() || !(font.sizeScale > 0))
            throw std::runtime_error("a font's size scale is a positive number, not " + scale);
    }
    return font;
}

// Draws the pictures on every core; the first failure is kept and reported.
void drawAll(const Catalogue& catalogue, const fs::path& outDir)
{
    // A shared counter hands each catalogue index to exactly one worker, whichever thread asks
    // first.
    std::atomic<size_t> next { 0 };
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i = next++; i < catalogue.size(); i = next++) {
            const auto& picture = catalogue[i];
            try {
                fs::path file = outDir / picture.path;
                fs::create_directories(file.parent_path());
                Canvas canvas(picture.width, picture.height);
                picture.paint(canvas);
                canvas.savePng(file.string());
            } catch (const std::exception& error) {
                std::lock_guard lock(failureLock);
                if (failure.empty())
                    failure = picture.path + ": " + error.what();
            }
        }
    };
    // hardware_concurrency may report 0, so at least one worker runs.
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(worker);
    for (auto& thread : threads)
        thread.join();
    // Raised only after every thread has joined, so no worker still uses the locals.
    if (!failure.empty())
        throw std::runtime_error(failure);
}

std::vector<ManifestEntry> copyFonts(const std::vector<FontCopy>& fonts, const fs::path& outDir)
{
    std::vector<ManifestEntry> entries;
    fs::create_directories(outDir / "fonts");
    for (const auto& font : fonts) {
        // Each font lands directly in fonts/, under its source file name only.
        fs::path target = fs::path("fonts") / font.source.filename();
        fs::copy_file(font.source, outDir / target, fs::copy_options::overwrite_existing);
        // generic_string gives forward slashes on every platform, so manifest paths look the same
        // everywhere.
        entries.push_back({ font.id, target.generic_string(), "FONT", font.sizeScale });
    }
    return entries;
}

void writeFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
    // flush returns the stream, which tests false if opening or writing failed.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [FONT_ID=FONT_FILE[@SIZE_SCALE] ...]\n");
        // A usage error exits with 2. Failures caught below exit with 1.
        return 2;
    }
    try {
        auto started = std::chrono::steady_clock::now();
        fs::path outDir = argv[1];
        std::vector<FontCopy> fonts;
        for (int i = 2; i < argc; ++i)
            fonts.push_back(fontCopyOf(argv[i]));
        Catalogue catalogue = buildCatalogue();
        drawAll(catalogue, outDir);
        std::vector<ManifestEntry> entries;
        // A picture's manifest id is its own path.
        for (const auto& picture : catalogue)
            entries.push_back({ picture.path, picture.path, "IMAGE" });
        std::vector<FontSample> samples;
        // Each font's id and path are recorded as a sample before the entry is moved into the
        // manifest list.
        for (auto& entry : copyFonts(fonts, outDir)) {
            samples.push_back({ entry.id, entry.path });
            entries.push_back(std::move(entry));
        }
        // Runs only after every picture is drawn and every font is copied into the output folder
        // whose path it receives.
        writeContactSheet(catalogue, samples, outDir.string(), (outDir / "contact_sheet.png").string());
        writeMaidLooks(outDir.string(), (outDir / "maid_looks.png").string());
        // The manifest is written last, after all the files it lists.
        writeFile(outDir / "manifest", manifestText(entries));
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu pictures and %zu fonts in %.1f s\n", catalogue.size(), fonts.size(), elapsed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
