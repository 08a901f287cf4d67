/*
 * Sends text commands to a workstation and checks the JSON that comes back, which describes the
 * window on top after the command, or holds an error or the response of a procedure that has
 * ended. The commands build on each other, so their order matters.
 */
#include "drive/protocol.h"
#include "drive/workstation.h"
#include "support/books.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorn {
namespace {

class Protocol : public Books {};

INSTANTIATE_TEST_SUITE_P(, Protocol, testing::Values(Engine::sqlite), testing::PrintToStringParamName());

TEST_P(Protocol, AnswersEachCommandWithTheTopWindow)
{
    loadSample();
    needQtApplication();
    Workstation workstation(Session({.db = database.location()}));
    const auto answerTo = [&](const std::string& command) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(obey(workstation, command)));
    };

    // No procedure runs yet, so even a plain key has nowhere to go.
    for (const char* impossible : {"key Enter", "run Nothing", "run BrwVCT 9", "set GLO:NOTHING 1", "dance"})
        EXPECT_TRUE(answerTo(impossible)["error"].isString()) << impossible;

    QJsonDocument answer = answerTo("run brwvct");
    EXPECT_EQ(answer.object().keys(), QStringList({"caption", "controls", "focus", "lists", "procedure"}));
    EXPECT_EQ(answer["lists"]["?BROWSE:1"]["rows"][0][0], "31.12.2025");
    EXPECT_EQ(answer["lists"]["?BROWSE:1"]["current"], 1);

    answerTo("press ?change:2");
    // The control is named in lower case here and answered in its own spelling. The text is no
    // date, so it stays in the entry under a message, which has to be answered before the form
    // takes Escape.
    answer = answerTo("type ?vct:fcierre no es fecha");
    EXPECT_EQ(answer["procedure"], "FrmVCT");
    EXPECT_EQ(answer["focus"], "?VCT:FCIERRE");
    EXPECT_EQ(answer["controls"]["?VCT:FCIERRE"]["text"], "no es fecha");
    EXPECT_EQ(answer["controls"]["?VCT:COMPANIA"]["enabled"], false);
    EXPECT_EQ(answer["controls"]["?VCT:COMPANIA:PROMPT"]["text"], "Compania :");
    EXPECT_EQ(answer["message"]["buttons"], QJsonArray({"OK"}));

    answerTo("press OK");
    answerTo("key Escape");
    EXPECT_TRUE(answerTo("row ?BROWSE:1 2")["error"].isString());
    EXPECT_EQ(answerTo("key Alt+S")["response"], 2);

    answerTo("run FrmVCT 3");
    EXPECT_EQ(answerTo("press OK")["response"], 2) << "a window that never opened is cancelled too";
}

} // namespace
} // namespace vorn
