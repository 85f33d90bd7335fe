// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "arterror.h"
#include "artpicture.h"

#include <optional>
#include <string>

// Reads the picture source format described in art/README.md. The first fault ends the reading;
// the error names the line it was found on.
class ArtParser
{
public:
    // fileName locates errors and must be <name>.art, so the build can name outputs without
    // parsing.
    static std::optional<ArtPicture> parse(const std::string &source, const std::string &fileName,
                                           ArtError *error);

private:
    enum class Section { Header, Legend, Grid };
    // The header fields, in the order of their names in the parser.
    enum Field { NameField, KeyField, DescriptionField, FormatField, SizeField, FieldCount };

    ArtParser(const std::string &fileName, ArtError *error);

    bool readLine(const std::string &line);
    bool readHeaderLine(const std::string &line);
    bool readField(const std::string &field, const std::string &value);
    bool readSize(const std::string &value);
    bool checkHeader();
    bool readLegendLine(const std::string &line);
    bool readGridLine(const std::string &line);
    bool finish();
    bool fail(const std::string &message, int line = -1);

    std::string m_fileName;
    ArtError *m_error;
    ArtPicture m_picture;
    Section m_section = Section::Header;
    int m_line = 0;
    int m_sizeLine = 0;
    int m_gridLine = 0;
    int m_rows = 0;
    bool m_seen[FieldCount] = {};
    int m_symbolLine[256] = {};
};
