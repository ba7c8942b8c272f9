#pragma once
// What the commentary editor writes: the source text of the English source
// table and of the line tables made from it, and the replacement of a file
// by a new text. A line whose mask has bit 0x1 set is switched off: it stays
// in the source table and is left out of the line tables.
#include "me/flow/cEditCommentary.h"
#include "me/flow/cNewComm.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ME {

// One kind of event: its array name and its lines.
struct CommentaryFamilyLines {
    std::string name;
    const std::vector<cEditCommentary>* lines = nullptr;
};

// The switched-on lines grouped by equal flags and mask: each group stands
// where its first line stood, and holds its keys in line order.
std::vector<cNewComm> groupCommentaryLines(const std::vector<cEditCommentary>& lines);

// A key or text that the files cannot hold as written (a double quote, a
// backslash or a line break), described for the log; empty when there is none.
std::string unwritableCommentaryText(const std::vector<CommentaryFamilyLines>& families);

// The source files of cMakeCommentary and cActionCommentary: one array per
// family in the given order, one element per line, CR LF line ends.
std::string commentarySourceTableText(const std::vector<CommentaryFamilyLines>& families);
std::string commentaryLineTablesText(const std::vector<CommentaryFamilyLines>& families);

// Replaces the file by the text whole: writes a temporary file beside it and
// renames it over the file, so a failed write leaves the old file as it was.
// Returns false, with the reason in `error`, when the text could not be written.
bool replaceFileText(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace ME
