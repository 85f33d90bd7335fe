// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"

#include "icoencoder.h"

#include <cctype>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// Indexed by ArtParser::Field.
const char *const fieldNames[] = {"name", "key", "description", "format", "size"};

// Strips spaces and tabs only; a text of nothing else becomes empty.
std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool isBlankOrComment(const std::string &line)
{
    const std::string text = trimmed(line);
    // A comment needs its '#' in the first column; an indented one is not skipped. The empty test
    // comes first, so line[0] is read only when there is a character.
    return text.empty() || line[0] == '#';
}

bool parseColour(const std::string &text, std::uint32_t *rgb)
{
    if (text.size() != 6)
        return false;
    // stoul alone would also accept a sign or "0x" and stop at the first bad character, so every
    // character is checked before the conversion.
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    *rgb = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
    return true;
}

bool parseDimension(const std::string &text, int *value)
{
    // Five digits give at most 99999, so stoi cannot overflow. The tighter limit for each format
    // is checked in checkHeader.
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    *value = std::stoi(text);
    return *value > 0;
}

std::string hex(std::uint32_t rgb)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    // Fills the text from the right, one hex digit for every four bits, so leading zeros stay:
    // 0x0A0B0C becomes "0A0B0C".
    for (int i = 5; i >= 0; --i, rgb >>= 4)
        text[i] = digits[rgb & 0xF];
    return text;
}

std::string quoted(char symbol)
{
    return std::string("'") + symbol + "'";
}

// Drops the directories, with either kind of slash, but keeps the extension, which the name check
// compares too.
std::string stemOf(const std::string &fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

bool isNameCharacter(char c)
{
    // isalnum is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

} // namespace

// Feeds the source line by line to readLine, which picks the reader for the current section, and
// lets finish() check that nothing is missing. The first fault ends the parse, so a picture is
// returned only when every line was accepted.
std::optional<ArtPicture> ArtParser::parse(const std::string &source, const std::string &fileName,
                                           ArtError *error)
{
    ArtParser parser(fileName, error);
    std::istringstream stream(source);
    std::string line;
    while (std::getline(stream, line)) {
        ++parser.m_line;
        // getline leaves the carriage return of Windows line ends in place. It would make every
        // grid line one character too long.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!parser.readLine(line))
            return std::nullopt;
    }
    if (!parser.finish())
        return std::nullopt;
    return parser.m_picture;
}

ArtParser::ArtParser(const std::string &fileName, ArtError *error)
    : m_fileName(fileName), m_error(error)
{
}

bool ArtParser::readLine(const std::string &line)
{
    if (m_section == Section::Grid) {
        // Until the grid is full every line is a row of pixels, so blank lines and comments are
        // not skipped between rows.
        if (m_rows < m_picture.height)
            return readGridLine(line);
        if (isBlankOrComment(line))
            return true;
        return fail("more grid lines than the " + std::to_string(m_picture.height)
                    + " that size gives");
    }
    // This also applies to the legend, so '#' cannot be a legend character.
    if (isBlankOrComment(line))
        return true;
    return m_section == Section::Header ? readHeaderLine(line) : readLegendLine(line);
}

bool ArtParser::readHeaderLine(const std::string &line)
{
    if (trimmed(line) == "legend:") {
        if (!checkHeader())
            return false;
        m_section = Section::Legend;
        return true;
    }
    if (trimmed(line) == "grid:")
        return fail("grid: before legend:");
    // Only the first colon separates, so a value may contain more: "key: :-)" gives the field
    // "key" and the value ":-)".
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return fail("expected '<field>: <value>', 'legend:' or a comment");
    const std::string field = trimmed(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    // Removes just the one space after the colon. Any further leading blank belongs to the value,
    // which matters for the key.
    if (!value.empty() && value[0] == ' ')
        value.erase(0, 1);
    return readField(field, value);
}

bool ArtParser::readField(const std::string &field, const std::string &value)
{
    // The position in the name table is also the Field value used in the switch and in m_seen, so
    // the two lists have to keep the same length and order.
    static_assert(std::size(fieldNames) == FieldCount);
    int which = -1;
    for (int i = 0; i < FieldCount; ++i) {
        if (field == fieldNames[i])
            which = i;
    }
    if (which < 0)
        return fail("unknown field '" + field + "'");
    if (m_seen[which])
        return fail("field '" + field + "' given twice");
    m_seen[which] = true;

    const std::string text = trimmed(value);
    switch (which) {
    case NameField: {
        if (text.empty())
            return fail("empty name");
        for (char c : text) {
            if (!isNameCharacter(c))
                return fail("name '" + text + "' may hold only letters, digits, '_' and '-'");
        }
        // Ties the name to the file: "name: small" is accepted only from a file called small.art.
        const std::string expected = text + ".art";
        if (stemOf(m_fileName) != expected)
            return fail("name '" + text + "' needs the file name " + expected);
        m_picture.name = text;
        return true;
    }
    case KeyField:
        // The key is a character of the emoticon, so only trailing blanks are dropped.
        m_picture.key = value.substr(0, value.find_last_not_of(" \t") + 1);
        return true;
    case DescriptionField:
        m_picture.description = text;
        return true;
    case FormatField:
        if (text == "ico16")
            m_picture.format = ArtPicture::Format::Ico16;
        else if (text == "gif")
            m_picture.format = ArtPicture::Format::Gif;
        else
            return fail("unknown format '" + text + "' (ico16 or gif)");
        return true;
    case SizeField:
        // The size limit depends on the format, which may come later in the header. The line is
        // kept so that checkHeader can still point at the size.
        m_sizeLine = m_line;
        return readSize(text);
    }
    return false;
}

bool ArtParser::readSize(const std::string &value)
{
    std::istringstream words(value);
    std::string width, height, extra;
    // Missing words stay empty and fail in parseDimension, while a third word is caught by
    // `extra`, so both "32" and "32 32 1" are refused.
    words >> width >> height >> extra;
    if (!parseDimension(width, &m_picture.width) || !parseDimension(height, &m_picture.height)
        || !extra.empty())
        return fail("size must be '<width> <height>', two whole numbers above 0");
    return true;
}

// Runs at "legend:", when all fields have been read in whatever order they came. The key and the
// description may be left out.
bool ArtParser::checkHeader()
{
    if (!m_seen[NameField])
        return fail("no name: line before legend:");
    if (!m_seen[FormatField])
        return fail("no format: line before legend:");
    if (!m_seen[SizeField])
        return fail("no size: line before legend:");
    // An ICO directory entry has one byte for each dimension, with 0 standing for 256; a GIF has
    // 16 bits.
    const int limit = m_picture.format == ArtPicture::Format::Ico16 ? 256 : 65535;
    if (m_picture.width > limit || m_picture.height > limit)
        return fail("a " + ArtPicture::extension(m_picture.format) + " picture is at most "
                        + std::to_string(limit) + " pixels wide and high",
                    m_sizeLine);
    return true;
}

bool ArtParser::readLegendLine(const std::string &line)
{
    if (trimmed(line) == "grid:") {
        if (m_picture.legend.empty())
            return fail("empty legend");
        m_section = Section::Grid;
        m_gridLine = m_line;
        // The cast makes the product a size_t; as int, 65535 x 65535 would overflow.
        m_picture.pixels.reserve(static_cast<std::size_t>(m_picture.width) * m_picture.height);
        return true;
    }
    const char symbol = line[0];
    // Allows printable ASCII without the space, followed by exactly one separating space.
    // Characters outside ASCII are refused whether char is signed or not.
    if (symbol <= ' ' || symbol > '~' || line.size() < 2 || line[1] != ' ')
        return fail("expected '<char> RRGGBB', '<char> RRGGBB transparent', '<char> transparent' "
                    "or 'grid:'");
    const auto code = static_cast<unsigned char>(symbol);
    // Holds the line that defined each character, with 0 for one not yet given, so it serves for
    // the duplicate check, its message and the lookup in the grid.
    if (m_symbolLine[code])
        return fail("legend character " + quoted(symbol) + " already given on line "
                    + std::to_string(m_symbolLine[code]));

    std::istringstream words(line.substr(2));
    std::vector<std::string> tokens;
    for (std::string word; words >> word;)
        tokens.push_back(word);

    ArtPicture::LegendEntry entry;
    entry.symbol = symbol;
    const bool ico = m_picture.format == ArtPicture::Format::Ico16;
    if (tokens.size() == 1 && tokens[0] == "transparent") {
        if (!ico)
            return fail("a gif's transparent entry keeps a colour: '" + std::string(1, symbol)
                        + " RRGGBB transparent'");
        entry.transparent = true;
    } else if (!tokens.empty() && tokens.size() <= 2) {
        if (!parseColour(tokens[0], &entry.rgb))
            return fail("bad colour '" + tokens[0] + "' (six hex digits RRGGBB)");
        entry.hasColour = true;
        if (tokens.size() == 2) {
            if (tokens[1] != "transparent")
                return fail("unexpected '" + tokens[1] + "' after the colour");
            entry.transparent = true;
        }
        // A transparent icon entry may name any colour; only visible ones have to be in the
        // standard palette.
        if (ico && !entry.transparent && IcoEncoder::standardIndex(entry.rgb) < 0)
            return fail("colour " + hex(entry.rgb) + " is not one of the 16 standard icon colours");
    } else {
        return fail("expected a colour, 'transparent' or both after " + quoted(symbol));
    }
    // A GIF can mark just one index as transparent, so a second such entry is refused, with the
    // first one named in the message.
    if (!ico && entry.transparent && m_picture.transparentIndex() >= 0)
        return fail("a gif has one transparent entry; "
                    + quoted(m_picture.legend[m_picture.transparentIndex()].symbol)
                    + " is already transparent");
    if (!ico && m_picture.legend.size() == 256)
        return fail("a gif palette holds at most 256 colours");
    // Recorded only after all checks and together with the entry, so a character with a line
    // number is sure to be in the legend.
    m_symbolLine[code] = m_line;
    m_picture.legend.push_back(entry);
    return true;
}

bool ArtParser::readGridLine(const std::string &line)
{
    if (static_cast<int>(line.size()) != m_picture.width)
        return fail("grid line " + std::to_string(m_rows + 1) + " has "
                    + std::to_string(line.size()) + " characters, size gives "
                    + std::to_string(m_picture.width));
    for (std::size_t x = 0; x < line.size(); ++x) {
        const auto code = static_cast<unsigned char>(line[x]);
        if (!m_symbolLine[code])
            return fail("character " + quoted(line[x]) + " in column " + std::to_string(x + 1)
                        + " is not in the legend");
        std::size_t index = 0;
        // Needs no end test, as the check above has shown that the symbol is there.
        while (m_picture.legend[index].symbol != line[x])
            ++index;
        // The legend has at most one entry for each printable character, so the index fits in a
        // byte.
        m_picture.pixels.push_back(static_cast<std::uint8_t>(index));
    }
    ++m_rows;
    return true;
}

bool ArtParser::finish()
{
    if (m_section == Section::Header)
        return fail("no legend: line", m_line);
    if (m_section == Section::Legend)
        return fail("no grid: line", m_line);
    // A short grid is reported at its "grid:" line instead of the end of the source.
    if (m_rows < m_picture.height)
        return fail("grid ends after " + std::to_string(m_rows) + " of the "
                        + std::to_string(m_picture.height) + " lines that size gives",
                    m_gridLine);
    return true;
}

// Always returns false, so callers can report and leave in one statement. A negative line stands
// for the current one, and without an error object the message is dropped.
bool ArtParser::fail(const std::string &message, int line)
{
    if (m_error)
        *m_error = ArtError{m_fileName, line < 0 ? m_line : line, message};
    return false;
}
