/*
 * Turns families of commentary lines into the text of two C++ source files and puts such text on
 * disk. sourceFile lays out what the two files share, and each caller passes a lambda that appends
 * one array's elements. The line tables first go through groupCommentaryLines, which drops
 * switched-off lines and merges keys; the source table writes its lines as they are. Strings are
 * written without escaping, so unwritableCommentaryText has to be asked first and must answer with
 * an empty string before the text is worth saving with replaceFileText.
 */
#include "me/flow/CommentaryTableWriter.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace ME {

namespace {

constexpr const char* kEol = "\r\n";

bool switchedOff(const cEditCommentary& line) { return (line.mask & 0x1) != 0; }

// Adds the quotes and escapes nothing: a quote or backslash in s would change the literal or end
// it early.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The file around the arrays: a comment, the include, the namespace, and
// each array with its head and closing line indented by four blanks, its
// elements by eight, and three empty lines after it.
template <class WriteElements>
std::string sourceFile(const char* comment, const char* header, const char* arrayHead,
                       const std::vector<CommentaryFamilyLines>& families, WriteElements writeElements) {
    std::string out;
    out += std::string("// ") + comment + kEol;
    out += std::string("#include \"") + header + "\"" + kEol;
    out += kEol;
    out += std::string("namespace ME {") + kEol;
    out += kEol;
    for (const CommentaryFamilyLines& family : families) {
        // arrayHead ends in "::", so the family name completes the qualified name of the array.
        // family.lines is dereferenced unchecked on the next line and must be set.
        out += std::string("    ") + arrayHead + family.name + " = {" + kEol;
        writeElements(*family.lines, out);
        out += std::string("    };") + kEol;
        // The closing line already has its line end, so each of these three makes one empty line.
        out += std::string(kEol) + kEol + kEol;
    }
    out += std::string("}  // namespace ME") + kEol;
    return out;
}

}  // namespace

// A linear search over the groups made so far keeps them in order of first appearance. Lines
// (flags 1, mask 2, "a"), (3, 2, "b"), (1, 2, "c") give two groups: 1, 2 with a and c, then 3, 2
// with b.
std::vector<cNewComm> groupCommentaryLines(const std::vector<cEditCommentary>& lines) {
    std::vector<cNewComm> groups;
    for (const cEditCommentary& line : lines) {
        if (switchedOff(line)) continue;
        auto fits = [&](const cNewComm& g) { return g.flags == line.flags && g.mask == line.mask; };
        if (auto it = std::find_if(groups.begin(), groups.end(), fits); it != groups.end())
            it->keys.push_back(line.key);
        else groups.emplace_back(line.flags, line.mask, std::vector<std::string>{line.key});
    }
    return groups;
}

// Stops at the first offending string, trying each line's key before its text, and counts lines
// from 0. Switched-off lines are checked too, because the source table still holds them.
std::string unwritableCommentaryText(const std::vector<CommentaryFamilyLines>& families) {
    for (const CommentaryFamilyLines& family : families) {
        for (std::size_t i = 0; i < family.lines->size(); ++i) {
            const cEditCommentary& line = (*family.lines)[i];
            for (const std::string* s : {&line.key, &line.text}) {
                if (s->find_first_of("\"\\\r\n") != std::string::npos)
                    return family.name + " line " + std::to_string(i) +
                           " holds a double quote, a backslash or a "
                           "line break in its " +
                           (s == &line.key ? "key" : "text");
            }
        }
    }
    return {};
}

std::string commentarySourceTableText(const std::vector<CommentaryFamilyLines>& families) {
    return sourceFile("The English source table of commentary lines, as the commentary editor wrote it.",
                      "me/flow/cMakeCommentary.h", "std::vector<cEditCommentary> cMakeCommentary::", families,
                      [](const std::vector<cEditCommentary>& lines, std::string& out) {
                          for (const cEditCommentary& line : lines) {
                              out += "        cEditCommentary(" + std::to_string(line.flags) + ", " +
                                     std::to_string(line.mask) + ", " + quoted(line.key) + ", " + quoted(line.text) +
                                     ")," + kEol;
                          }
                      });
}

std::string commentaryLineTablesText(const std::vector<CommentaryFamilyLines>& families) {
    return sourceFile("The commentary's line tables, made by the commentary editor from the English source table.",
                      "me/flow/cActionCommentary.h", "const std::vector<cNewComm> cActionCommentary::", families,
                      [](const std::vector<cEditCommentary>& lines, std::string& out) {
                          for (const cNewComm& group : groupCommentaryLines(lines)) {
                              out += "        cNewComm(" + std::to_string(group.flags) + ", " +
                                     std::to_string(group.mask) + ", {";
                              // The separator goes before every key but the first, so the inner
                              // list has no trailing comma. The texts are not written here, only
                              // the keys.
                              for (std::size_t k = 0; k < group.keys.size(); ++k)
                                  out += (k ? ", " : "") + quoted(group.keys[k]);
                              out += std::string("}),") + kEol;
                          }
                      });
}

bool replaceFileText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name has an empty parent path, which would fail the folder test, so it stands
    // for the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ec)) {
        error = "the folder " + folder.string() + " does not exist";
        return false;
    }
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. The process id keeps two running editors apart: process 812 writes "x.cpp.tmp812"
    // for "x.cpp".
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // Binary mode keeps the CR LF pairs exactly as they are in the text.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a full disk may show only here; the stream must be tested
        // after it and before the rename.
        if (out) out.close();
        if (!out) {
            fs::remove(temporary, ec);
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // A second error code, so that the clean-up does not overwrite the rename's reason, which
        // the message below reads from ec.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace ME
