// Asking the commentary for a line after every frame of whole matches, as
// the commentary bar would: the runner's trace hash, every state message
// the match writes, is the same as that of the match nobody asked.
#include "MatchRun.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cMatch.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CommentaryRequests, LinesAskedEveryFrameLeaveTheTraceHashUnchanged) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    struct Case {
        int seed;
        bool squads;
    };
    for (const Case& c : {Case{2, false}, Case{9, false}, Case{4, true}}) {
        SCOPED_TRACE(c.seed);
        matchrun::RunOptions options;
        options.seed = c.seed;
        options.squads = c.squads;
        const matchrun::MatchResult plain = matchrun::playMatch(options);

        std::set<std::string> lines;
        int answered = 0;
        options.onFrame = [&](ME::cMatch& match) {
            // Twice a frame: the second request at the same time gets nothing.
            if (ME::cCommentaryRes* res = match.commentary->updateCommentary(0.0f)) {
                ++answered;
                if (!res->text.empty()) lines.insert(res->text);
                EXPECT_EQ(match.commentary->updateCommentary(0.0f), nullptr);
            }
        };
        const matchrun::MatchResult asked = matchrun::playMatch(options);
        EXPECT_EQ(asked.hash, plain.hash);
        EXPECT_EQ(asked.messages, plain.messages);
        EXPECT_EQ(asked.stop, plain.stop);
        EXPECT_GT(answered, 100);
        EXPECT_GT(lines.size(), 10u) << "lines of many kinds were made";
    }
    Debug::SetSink({});
}
