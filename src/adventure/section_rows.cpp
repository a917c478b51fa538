/*
 * Builds the text forms of a section-list row. Three of them share joinRow's layout: the key, ";
 * ", the comment padded or cut to 15 characters, "; ", and the story. They differ only in how the
 * key and story are prepared. renumberedRow leaves out the comment column.
 */
#include "adventure/section_rows.h"

#include "platform/text.h"

namespace {

constexpr std::size_t kCommentWidth = 15;
// loadedRow keeps only this many leading story characters; created and committed rows keep the
// whole trimmed story.
constexpr long kLoadedStoryLength = 50;
constexpr std::string_view kSeparator = "; ";

std::string joinRow(std::string_view key, std::string_view comment, std::string_view story) {
    std::string row;
    row.reserve(key.size() + 2 * kSeparator.size() + kCommentWidth + story.size());
    row.append(key).append(kSeparator).append(commentColumn(comment)).append(kSeparator);
    row.append(story);
    return row;
}

}  // namespace

std::string commentColumn(std::string_view comment) {
    std::string column(comment.substr(0, kCommentWidth));
    // A 20-character comment keeps its first 15; "abc" gets 12 trailing blanks.
    column.resize(kCommentWidth, ' ');
    return column;
}

std::string loadedRow(std::string_view column0, std::string_view comment,
                      std::string_view column1) {
    return joinRow(column0, comment, platform::left(column1, kLoadedStoryLength));
}

std::string createdRow(std::string_view numberText, std::string_view comment,
                       std::string_view story) {
    return joinRow(platform::trim(numberText), comment, platform::trim(story));
}

std::string committedRow(int16_t number, std::string_view comment, std::string_view story) {
    return joinRow(platform::cstr(static_cast<long long>(number)), comment, platform::trim(story));
}

std::string renumberedRow(int32_t number, std::string_view story) {
    std::string row = platform::cstr(static_cast<long long>(number));
    row.append(kSeparator).append(story);
    return row;
}
