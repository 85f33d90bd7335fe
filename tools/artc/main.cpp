// SPDX-License-Identifier: GPL-3.0-or-later
// artc: compiles one picture source into the file the game carries.
//   artc <source.art> <output>
// The output's extension must match the source's format, so a stale build rule cannot embed a
// picture under the wrong name; or be .rgba, for the picture's bare pixels.

#include "artparser.h"
#include "gifencoder.h"
#include "icoencoder.h"
#include "rgbaencoder.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Takes one picture from source text to output file: the source is read whole, parsed, checked
// against the output's extension and encoded in memory, and only then is the output opened. A
// fault in any step before that leaves an existing output as it was. Wrong usage exits with 2,
// other failures with 1.
bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size()
           && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: artc <source.art> <output>\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    const std::string outputPath = argv[2];

    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream input(sourcePath, std::ios::binary);
    if (!input) {
        std::cerr << sourcePath << ": error: cannot read the file\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();

    ArtError error;
    const auto picture = ArtParser::parse(text.str(), sourcePath, &error);
    if (!picture) {
        std::cerr << error.toString() << '\n';
        return 1;
    }
    const std::string extension = "." + ArtPicture::extension(picture->format);
    // Bare pixels are accepted for either format. The dot is part of the tail, so a name that
    // merely ends in the letters rgba does not count.
    const bool bare = endsWith(outputPath, std::string(".") + RgbaEncoder::extension());
    if (!bare && !endsWith(outputPath, extension)) {
        std::cerr << sourcePath << ": error: the output of this format ends in " << extension
                  << ", not " << outputPath << " (re-run cmake after changing a format)\n";
        return 1;
    }

    std::vector<std::uint8_t> bytes;
    std::string message;
    bool encoded = true;
    // This encoder reports no failure, so encoded stays true.
    if (bare)
        RgbaEncoder::encode(*picture, &bytes);
    else if (picture->format == ArtPicture::Format::Ico16)
        encoded = IcoEncoder::encode(*picture, &bytes, &message);
    else
        encoded = GifEncoder::encode(*picture, &bytes, &message);
    if (!encoded) {
        std::cerr << sourcePath << ": error: " << message << '\n';
        return 1;
    }

    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char *>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream state. The one test below
    // covers the open, the write and the close.
    output.close();
    if (!output) {
        // A partial file left behind would carry a fresh timestamp and could pass for a finished
        // build output.
        std::remove(outputPath.c_str());
        std::cerr << outputPath << ": error: cannot write the file\n";
        return 1;
    }
    return 0;
}
