// The jackpot board's artwork against the game's station table: each station's
// socket where the ball stops, in its tier's colour, with its tier's plate.
#include "features/rules/JackpotRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace zandor;

namespace {

std::string boardPicture()
{
    std::ifstream in(ZANDOR_ART_DIR "/zfeatures.svg");
    const std::string sheet{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto from = sheet.find("<g id=\"jackpotframe\"");
    if (from == std::string::npos)
        return {};
    // The board's group ends where the next sprite's begins.
    const auto to = sheet.find("<g id=\"", from + 1);
    return sheet.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

const char* tierName(JackpotRules::Tier t)
{
    switch (t) {
    case JackpotRules::Minor: return "minor";
    case JackpotRules::Major: return "major";
    case JackpotRules::Grand: return "grand";
    }
    return "";
}

TEST(JackpotBoardTest, EverySocketAndPlateFollowsTheStationTable)
{
    const std::string board = boardPicture();
    ASSERT_FALSE(board.empty()) << "no jackpotframe in zfeatures.svg";

    struct Socket {
        double x, y;
        std::string tier;
    };
    std::vector<Socket> sockets;
    const std::regex socket(R"re(<circle cx="([-0-9.]+)" cy="([-0-9.]+)" r="20.5" fill="url\(#jp_sock_(\w+)\)")re");
    for (auto it = std::sregex_iterator(board.begin(), board.end(), socket); it != std::sregex_iterator(); ++it)
        sockets.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    std::vector<std::string> plates;
    const std::regex plate(R"re(fill="url\(#jp_plate_(\w+)\)")re");
    for (auto it = std::sregex_iterator(board.begin(), board.end(), plate); it != std::sregex_iterator(); ++it)
        plates.push_back((*it)[1]);

    ASSERT_EQ(sockets.size(), static_cast<std::size_t>(JackpotRules::kStations));
    ASSERT_EQ(plates.size(), static_cast<std::size_t>(JackpotRules::kStations));
    for (int s = 1; s <= JackpotRules::kStations; ++s) {
        const auto& station = JackpotRules::kStationTable[static_cast<std::size_t>(s)];
        const Socket& drawn = sockets[static_cast<std::size_t>(s - 1)];
        // The ball picture (104 x 108) sits with its top left at the station's
        // place in twips; its centre is the socket's.
        EXPECT_NEAR(drawn.x, station.left / 15.0 + 52, 0.01) << "station " << s;
        EXPECT_NEAR(drawn.y, station.top / 15.0 + 54, 0.01) << "station " << s;
        EXPECT_EQ(drawn.tier, tierName(station.tier)) << "station " << s;
        EXPECT_EQ(plates[static_cast<std::size_t>(s - 1)], tierName(station.tier)) << "station " << s;
    }
}

} // namespace
