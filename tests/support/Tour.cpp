/*
 * Leads a player along one fixed path through the game and reports each stop by name. go taps,
 * lets the screen settle and reports, while finish plays a whole game first. Each step starts from
 * the screen the last one left, so a new stop must also find its way back.
 */
#include "support/Tour.h"

namespace support {

void tourEveryScreen(Player& child, const std::function<void(const std::string& stop)>& arrived) {
    const auto go = [&](const std::string& button, const std::string& stop) {
        child.tap(button);
        child.wait(2.2s);
        arrived(stop);
    };
    const auto finish = [&](const std::string& stop) {
        child.answerWrong();
        // One wrong answer and these fourteen right ones make up fifteen questions.
        for (int question = 2; question <= 15; ++question) {
            child.answerRight();
        }
        child.wait(1s);
        arrived(stop);
    };

    arrived("title");
    go("BT_Play.png", "players");
    go("PlayerSingle.png", "topics");
    for (const std::string operation : operations) {
        go(operation, "difficulty");
        go(hard, "quiz " + operation);
        finish("quiz result");
        child.tap("BT_Home.png");
    }
    go("BT_History.png", "history");
    child.tap("BT_back.png");

    go(evenOrOdd, std::string("puzzle ") + evenOrOdd);
    // The first puzzle is already open, so next names the one that follows. After the sixth result
    // next equals the size, and the same button leads to the duel instead of reading past the
    // array.
    for (std::size_t next = 1; next <= puzzles.size(); ++next) {
        finish("puzzle result");
        go("BT_Next_Level.png", next < puzzles.size() ? std::string("puzzle ") + puzzles[next] : "duel without names");
    }
    go("PauseButton1.png", "pause");
    go("Alert_HomeButton_1.png", "duel difficulty");
    go("BT_back.png", "operations");
    go("BT_back.png", "names");
    go("Alert_GoforPlayButton.png", "name missing");
    child.tap("Alert_Ok.png");
    child.enterNames("Maximila", "Åsa-Zoë");

    for (const std::string operation : operations) {
        child.tap(operation);
        go(hard, "duel " + operation);
        // One answer is given before the skipping, so the result has something to count.
        child.tap(child.box(Side::Far, true).centre);
        child.skip(15);
        child.wait(1s);
        arrived("duel result " + operation);
        child.tap("Alert_HomeButton.png");
        child.tap("BT_back.png");
    }
    // The loop ends on the operations; these two steps go back through the names to the title.
    child.tap("BT_back.png");
    child.tap("BT_back.png");
}

} // namespace support
