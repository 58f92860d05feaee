// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRequest.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

// Checks the one-line text form in which requests and answers travel. What encode() writes has to
// decode to an equal value, for a default object as well as a filled one, and a line of the wrong
// shape has to give no value from decode().
TEST(LaunchRequestTest, RequestsAndAnswersSurviveTheirLine)
{
    // The second request holds a raw line break, quotes, a comma and non-ASCII letters, which
    // would split or garble the line unless encode() escapes them.
    const LaunchRequest requests[] = {
        {},
        { { u"https://a.test/ü?x=1,2"_s, u"https://b.test/\"quoted\"\n"_s }, u"mp3"_s, u"/home/me/Музыка"_s, true },
    };
    for (const LaunchRequest& request : requests) {
        const QByteArray line = request.encode();
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.count('\n'), 1) << "one line, whatever the links hold";
        EXPECT_EQ(LaunchRequest::decode(line), request);
    }
    const LaunchAnswer answers[] = { {}, { 2, 1, {} }, { 0, 3, u"The folder “/x” does not exist."_s } };
    for (const LaunchAnswer& answer : answers)
        EXPECT_EQ(LaunchAnswer::decode(answer.encode()), answer);
}

TEST(LaunchRequestTest, ALineThatIsNotAWellFormedRequestIsRefused)
{
    // A bare {} is refused although a default request survives its round trip, so encode() cannot
    // shorten an empty request to {}.
    const QByteArray requests[] = {
        "",
        "activate",
        "[]",
        R"({})",
        R"({"links":"https://a.test"})",
        R"({"links":[1]})",
        R"({"links":[],"format":"mp5"})",
        R"({"links":[],"format":7})",
        R"({"links":[],"folder":"relative/path"})",
        R"({"links":[],"paste":"yes"})",
    };
    for (const QByteArray& line : requests)
        EXPECT_FALSE(LaunchRequest::decode(line)) << line.toStdString();
    // Counts have to be whole and not negative, and a missing one is refused rather than read as
    // 0.
    const QByteArray answers[] = { "", R"({"added":-1,"skipped":0})", R"({"added":1.5,"skipped":0})", R"({"added":1})",
        R"({"added":1,"skipped":0,"error":false})" };
    for (const QByteArray& line : answers)
        EXPECT_FALSE(LaunchAnswer::decode(line)) << line.toStdString();
}
