// SPDX-License-Identifier: MIT
// The Windows resources: the resource script compiled with the MinGW
// resource compiler, and the compiled .res read back: the version record
// entry by entry, and MAINICON as the one icon, equal to the built .ico.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/version.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, which the callers' size checks then report.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian: the bytes 09 1C give 0x1C09. at() throws past the end, so a cut-off file fails
// the test instead of reading beyond the buffer.
unsigned u16(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8;
}

// The upper half is widened before the shift, to keep it unsigned: BD 04 EF FE gives 0xFEEF04BD.
std::uint32_t u32(const Bytes& b, std::size_t at) {
    return u16(b, at) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

// Rounds up to a multiple of four: 45 becomes 48, and 48 stays 48.
std::size_t align4(std::size_t at) {
    return (at + 3) & ~std::size_t{3};
}

// A NUL-terminated UTF-16 text; `at` moves past it.
std::u16string utf16(const Bytes& b, std::size_t& at) {
    std::u16string text;
    for (unsigned ch; (ch = u16(b, at)) != 0; at += 2) text += static_cast<char16_t>(ch);
    at += 2;
    return text;
}

// A resource type or name: a number, or a text.
struct Id {
    // Stays 0 for a text name, so a resource with a named type does not match any of the type
    // numbers asked for below.
    unsigned number = 0;
    std::u16string name;
};

// A leading 0xFFFF marks a number: FF FF 10 00 is the number 16 and takes four bytes. Anything
// else is the first unit of a text. Either way `at` ends behind the entry, ready for the next
// field.
Id readId(const Bytes& b, std::size_t& at) {
    if (u16(b, at) == 0xFFFF) {
        const Id id{u16(b, at + 2), {}};
        at += 4;
        return id;
    }
    return Id{0, utf16(b, at)};
}

struct Resource {
    Id type;
    Id name;
    unsigned language = 0;
    Bytes data;
};

// Walks the entries one after another: two sizes, type, name, padding, fixed fields, then the
// data. Offsets are aligned from the start of the file, which works because each entry starts on a
// multiple of four.
std::vector<Resource> readRes(const Bytes& b) {
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t dataSize = u32(b, at);
        const std::uint32_t headerSize = u32(b, at + 4);
        std::size_t field = at + 8;
        Resource r;
        r.type = readId(b, field);
        r.name = readId(b, field);
        field = align4(field);
        // Six bytes in, behind a four-byte data version and two bytes of memory flags.
        r.language = u16(b, field + 6);
        // Taken from the header size, not from where the parsed fields ended.
        const std::size_t data = at + headerSize;
        r.data.assign(b.begin() + data, b.begin() + data + dataSize);
        // Drops entries without data, such as the empty one that opens a 32-bit .res file.
        if (dataSize != 0) resources.push_back(std::move(r));
        at = align4(data + dataSize);
    }
    return resources;
}

// A node of a version record: key, value and children.
struct Node {
    std::u16string key;
    unsigned type = 0;
    Bytes value;
    std::vector<Node> children;
};

// Reads the node at `at` and, by recursion, its children. `at` must be a multiple of four, as
// padding is reckoned from the start of `b`; the root is read at 0.
Node readNode(const Bytes& b, std::size_t at) {
    const std::size_t end = at + u16(b, at);
    const unsigned valueLength = u16(b, at + 2);
    Node node;
    node.type = u16(b, at + 4);
    std::size_t field = at + 6;
    node.key = utf16(b, field);
    field = align4(field);
    // Text values count UTF-16 units, binary ones bytes.
    const std::size_t valueBytes = node.type == 1 ? 2 * valueLength : valueLength;
    node.value.assign(b.begin() + field, b.begin() + field + valueBytes);
    field = align4(field + valueBytes);
    // What is left of the node's length is children. A child at 40 with length 70 ends at 110, so
    // the next starts at 112. Padding may carry `field` past `end`, hence < and not !=.
    while (field < end) {
        node.children.push_back(readNode(b, field));
        field = align4(field + u16(b, field));
    }
    return node;
}

// Drops the closing NULs, which the stored length may include, so a value of nothing but NULs
// counts as empty. An odd last byte is ignored.
std::u16string textOf(const Bytes& value) {
    std::u16string text;
    for (std::size_t at = 0; at + 1 < value.size(); at += 2)
        text += static_cast<char16_t>(value[at] | value[at + 1] << 8);
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    return text;
}

std::u16string u(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Narrows unit by unit, which is enough for the ASCII keys and names compared here.
std::string ascii(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

constexpr unsigned kIcon = 3;
constexpr unsigned kGroupIcon = 14;
constexpr unsigned kVersion = 16;
// A language identifier: the low ten bits are the language, 9 for English, and the bits above are
// the region, 7 for South Africa: 7 << 10 | 9 = 0x1C09.
constexpr unsigned kEnglishSouthAfrica = 0x1C09;

// Compiles the script afresh for each test into a temporary directory and keeps the parsed entries
// in memory. A fatal failure in SetUp() skips the test body.
class VersionRecord : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString res = m_dir.filePath(QStringLiteral("picker.res"));
        QProcess windres;
        // The preprocessor is named with its arguments: -E stops it after preprocessing and -xc
        // makes it treat the script as C whatever its file ending.
        windres.start(
            QStringLiteral(TESSALINE_WINDRES),
            {QStringLiteral("--preprocessor=" TESSALINE_PREPROCESSOR),
             QStringLiteral("--preprocessor-arg=-E"), QStringLiteral("--preprocessor-arg=-xc"),
             QStringLiteral("--preprocessor-arg=-DRC_INVOKED"), QStringLiteral("-i"),
             QStringLiteral(TESSALINE_RC_FILE), QStringLiteral("-O"), QStringLiteral("res"),
             QStringLiteral("-o"), res});
        ASSERT_TRUE(windres.waitForFinished(60000));
        ASSERT_EQ(windres.exitCode(), 0) << windres.readAllStandardError().toStdString();
        resources = readRes(readBytes(res.toStdString()));
    }

    // The pointers lead into `resources`, so they hold as long as that vector is not changed.
    std::vector<const Resource*> ofType(unsigned type) const {
        std::vector<const Resource*> found;
        for (const Resource& r : resources)
            if (r.type.number == type) found.push_back(&r);
        return found;
    }

    std::vector<Resource> resources;

private:
    QTemporaryDir m_dir;
};

TEST_F(VersionRecord, FixedPartHoldsTheVersionAndKindOfFile) {
    const auto versions = ofType(kVersion);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->name.number, 1u);
    EXPECT_EQ(versions[0]->language, kEnglishSouthAfrica);

    const Node root = readNode(versions[0]->data, 0);
    EXPECT_EQ(ascii(root.key), "VS_VERSION_INFO");
    // The fixed part is thirteen 32-bit fields, 52 bytes; the checks below read it by byte offset.
    ASSERT_EQ(root.value.size(), 52u);
    const Bytes& f = root.value;
    EXPECT_EQ(u32(f, 0), 0xFEEF04BDu);  // signature

    const QStringList parts = QStringLiteral(TESSALINE_VERSION).split('.');
    ASSERT_EQ(parts.size(), 4);
    const std::uint32_t ms = parts[0].toUInt() << 16 | parts[1].toUInt();
    const std::uint32_t ls = parts[2].toUInt() << 16 | parts[3].toUInt();
    EXPECT_EQ(u32(f, 8), ms);  // file version
    EXPECT_EQ(u32(f, 12), ls);
    EXPECT_EQ(u32(f, 16), ms);  // product version
    EXPECT_EQ(u32(f, 20), ls);
    EXPECT_EQ(u32(f, 24), 0x3Fu);  // flags mask
    EXPECT_EQ(u32(f, 28), 0u);     // flags
    EXPECT_EQ(u32(f, 32), 4u);     // VOS__WINDOWS32
    EXPECT_EQ(u32(f, 36), 1u);     // VFT_APP
    EXPECT_EQ(u32(f, 40), 0u);     // subtype
    EXPECT_EQ(u32(f, 44), 0u);     // date
    EXPECT_EQ(u32(f, 48), 0u);
}

TEST_F(VersionRecord, StringTableHoldsTheEntriesInOrder) {
    const auto versions = ofType(kVersion);
    ASSERT_EQ(versions.size(), 1u);
    const Node root = readNode(versions[0]->data, 0);
    ASSERT_EQ(root.children.size(), 2u);
    const Node& strings = root.children[0];
    EXPECT_EQ(ascii(strings.key), "StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    const Node& table = strings.children[0];
    // Language and code page in hex: 1C09, then 04E4, which is 1252. The Translation entry must
    // hold the same pair.
    EXPECT_EQ(ascii(table.key), "1C0904E4");

    const std::string version = TESSALINE_VERSION;
    struct Entry {
        std::string key;
        std::string value;  // empty: any text that is not empty
        // Tells an entry that must be empty from one whose text is merely left open, as both have
        // "" for a value.
        bool empty = false;
    };
    const Entry expected[] = {
        {"CompanyName", ""},         {"FileDescription", "Tessaline Color Picker"},
        {"FileVersion", version},    {"InternalName", "", true},
        {"LegalCopyright", ""},      {"LegalTrademarks", "", true},
        {"OriginalFilename", ""},    {"ProductName", "Tessaline Color Picker"},
        {"ProductVersion", version}, {"Comments", ""},
        {"Programmer", ""},
    };
    // Fatal, since the loop indexes the children by the position in `expected`; the order is
    // checked along with the keys.
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Node& entry = table.children[i];
        const std::u16string value = textOf(entry.value);
        EXPECT_EQ(ascii(entry.key), expected[i].key);
        EXPECT_EQ(entry.type, 1u) << expected[i].key;
        if (expected[i].empty)
            EXPECT_TRUE(value.empty()) << expected[i].key;
        else if (expected[i].value.empty())
            EXPECT_FALSE(value.empty()) << expected[i].key;
        else
            EXPECT_EQ(value, u(expected[i].value)) << expected[i].key;
    }
}

TEST_F(VersionRecord, TranslationIsEnglishSouthAfricaInWindowsLatin1) {
    const auto versions = ofType(kVersion);
    ASSERT_EQ(versions.size(), 1u);
    const Node root = readNode(versions[0]->data, 0);
    ASSERT_EQ(root.children.size(), 2u);
    const Node& variables = root.children[1];
    EXPECT_EQ(ascii(variables.key), "VarFileInfo");
    ASSERT_EQ(variables.children.size(), 1u);
    const Node& translation = variables.children[0];
    EXPECT_EQ(ascii(translation.key), "Translation");
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(u16(translation.value, 0), 0x1C09u);
    EXPECT_EQ(u16(translation.value, 2), 1252u);
}

TEST_F(VersionRecord, MainIconIsTheOnlyIconAndTheBuiltOne) {
    const auto groups = ofType(kGroupIcon);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(ascii(groups[0]->name.name), "MAINICON");
    const Bytes& group = groups[0]->data;
    // A six-byte header and one entry of fourteen bytes.
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(u16(group, 2), 1u);  // icons
    EXPECT_EQ(u16(group, 4), 1u);  // one image
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[7], 32);
    EXPECT_EQ(group[8], 16);
    EXPECT_EQ(u16(group, 10), 1u);
    EXPECT_EQ(u16(group, 12), 4u);
    // The size of the image: 40 bytes of header, 64 of palette (16 colours of 4), 512 of pixels at
    // 4 bits and 128 of mask make 744.
    EXPECT_EQ(u32(group, 14), 744u);
    // The entry ends in the number of the icon resource, where an .ico file has a four-byte
    // offset; its entries are therefore 16 bytes, not 14.
    const unsigned imageId = u16(group, 18);

    const auto icons = ofType(kIcon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->name.number, imageId);
    const Bytes ico = readBytes(TESSALINE_ICON_FILE);
    // Six bytes of header and one 16-byte entry come before the image, which must match the
    // resource byte for byte.
    ASSERT_EQ(ico.size(), 22u + 744u);
    EXPECT_EQ(icons[0]->data, Bytes(ico.begin() + 22, ico.end()));
}

}  // namespace
