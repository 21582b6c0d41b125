// The game in its scene, the rider stopped short of the first row and its reach fed by hand:
// the street as it is laid and taken away, requests, swipes, throws, passes and their sounds
// and marks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "games/Riroz_Avava/GameManager.h"
#include "games/Riroz_Avava/LevelBehaviour.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"
#include "games/Riroz_Avava/RirozAvavaScene.h"
#include "games/Riroz_Avava/RoadController.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_RirozAvava;

constexpr double kFrame = 1.0 / 60;

class RirozStreetTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        RirozAvavaScene::registerScene();
        Random::seed(26);
    }

    GameManager* manager() { return GameManager::Instance.get(); }
    PlayerBehaviour* player() { return game<PlayerBehaviour>(); }
    RoadController* street() { return game<RoadController>(); }
    LevelBehaviour* level() { return game<LevelBehaviour>(); }

    // Loads the game, waits for the count-down and skips the intro: the round runs.
    void startRound(int32_t savedLevel = 1) {
        if (savedLevel != 1) setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->playStarted(); }, 600));
        manager()->EndIntro();
        player()->setMoving(false);  // the reach meets no row by itself
        step();
    }

    static std::vector<HouseBehaviour*> housesOf(const Road* road) {
        return road ? road->gameObject()->getComponentsInChildren<HouseBehaviour>() : std::vector<HouseBehaviour*>{};
    }
    // The two houses of a row of a segment of the street (left first).
    std::pair<HouseBehaviour*, HouseBehaviour*> row(size_t segment, size_t rowIndex) {
        auto houses = housesOf(street()->roads().at(segment).get());
        return {houses.at(rowIndex * 2), houses.at(rowIndex * 2 + 1)};
    }
    // Brings a row into the reach: a request opens.
    std::pair<HouseBehaviour*, HouseBehaviour*> reachRow(size_t segment = 1, size_t rowIndex = 0) {
        auto r = row(segment, rowIndex);
        player()->HouseEntered(r.first);
        player()->HouseEntered(r.second);
        return r;
    }
    void leaveRow(std::pair<HouseBehaviour*, HouseBehaviour*> r) {
        player()->HouseLeft(r.first);
        player()->HouseLeft(r.second);
    }
    static PointerEventData pointer(float x, float y) {
        PointerEventData e;
        e.position = {x, y};
        return e;
    }
    int answers(bool correct) const { return correct ? rights_ : wrongs_; }
    void countAnswers() {
        player()->AnswerGiven.add([this](bool c) { ++(c ? rights_ : wrongs_); });
    }
    static int successes() { return playedCount("Riroz_Success") + playedCount("Riroz_Correct"); }

    int rights_ = 0, wrongs_ = 0;
};

TEST_F(RirozStreetTest, TheStreetStartsWithABareSegmentAndThreeRowsOfHouses) {
    startRound();
    street()->Initialize();  // as the round's start left it, before the first frame lays more
    const auto& roads = street()->roads();
    ASSERT_EQ(roads.size(), 4u);
    const float z0 = street()->transform()->position().z;
    for (size_t i = 0; i < roads.size(); ++i) {
        ASSERT_TRUE(roads[i]);
        EXPECT_FLOAT_EQ(roads[i]->transform()->position().z, z0 + Road::Length * static_cast<float>(i));
        const auto houses = housesOf(roads[i].get());
        EXPECT_EQ(houses.size(), i == 0 ? 0u : 4u);
        for (size_t h = 0; h < houses.size(); ++h) {
            EXPECT_EQ(houses[h]->houseAlignment(), h % 2 == 0 ? HouseAlignment::Left : HouseAlignment::Right);
            ASSERT_TRUE(houses[h]->ColorData());
            EXPECT_EQ(houses[h]->ColorData()->MinLevel, 1);  // level 1: the first palette only
            EXPECT_EQ(houses[h]->_houseRenderer->material.color, houses[h]->ColorData()->Color);
            EXPECT_FLOAT_EQ(houses[h]->transform()->position().z,
                            roads[i]->_housePoints[h / 2]->position().z);
        }
        if (houses.size() == 4) {
            EXPECT_NE(houses[0]->ColorData()->Name, houses[1]->ColorData()->Name);
            EXPECT_NE(houses[2]->ColorData()->Name, houses[3]->ColorData()->Name);
        }
    }
}

TEST_F(RirozStreetTest, SegmentsAreLaidAheadAndRemovedBehindAtMostOnePerFrame) {
    startRound();
    RoadController* s = street();
    Transform* rider = player()->transform();
    // The rider jumps far ahead: the street catches up one segment a frame each way.
    rider->setPosition(rider->position() + Vec3{0, 0, 60});
    manager()->PlayerLevel = 25;  // colours of segments laid from now on
    int frames = 0, adds = 0, removes = 0;
    for (; frames < 40; ++frames) {
        const Road* first = s->roads().front().get();
        const Road* last = s->roads().back().get();
        step();
        const bool added = s->roads().back().get() != last;
        const bool removed = s->roads().front().get() != first;
        adds += added;
        removes += removed;
        if (!added && !removed) break;
    }
    EXPECT_GT(adds, 1);
    EXPECT_GT(removes, 1);
    EXPECT_LE(adds, frames);
    EXPECT_LE(removes, frames);
    const float riderZ = rider->position().z;
    EXPECT_GE(s->roads().back()->transform()->position().z - riderZ, s->_distanceToSpawn);
    EXPECT_LE(riderZ - s->roads().front()->transform()->position().z, s->_distanceToDestroy);
    // Houses laid at level 25 may take any colour; at least one is beyond the first palette.
    std::set<int> minLevels;
    for (const auto& r : s->roads())
        for (HouseBehaviour* h : housesOf(r.get())) minLevels.insert(h->ColorData()->MinLevel);
    EXPECT_GT(*minLevels.rbegin(), 1);
    // Once the street stops, nothing more is laid or removed.
    s->Active = false;
    const size_t count = s->roads().size();
    rider->setPosition(rider->position() + Vec3{0, 0, 60});
    step(5);
    EXPECT_EQ(s->roads().size(), count);
}

TEST_F(RirozStreetTest, TwoHousesInReachOpenARequestShownOnTheCard) {
    startRound(2);
    PlayerBehaviour* p = player();
    ASSERT_EQ(manager()->PlayerLevel, 2);
    auto r = row(1, 0);
    p->HouseEntered(r.first);
    EXPECT_FALSE(p->CurrentRequest());
    p->HouseEntered(r.first);  // already in reach
    EXPECT_EQ(p->houses().size(), 1u);
    p->HouseEntered(r.second);
    ASSERT_TRUE(p->CurrentRequest());
    RequestUI* card = p->_requestUI.get();
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // Level 2 asks for a side: a grey swatch and an arrow, no NOT mark.
    EXPECT_EQ(card->_colorSprite->color(), RequestUI::kNoColor);
    EXPECT_TRUE(card->_alignmentSprite->gameObject()->activeSelf());
    EXPECT_FALSE(card->_reverseSprite->gameObject()->activeSelf());
    // A colour request of the first band: the house's colour and no icon.
    p->setCurrentRequest(RequestData{r.second->ColorData(), HouseAlignment::None, true});
    EXPECT_EQ(card->_colorSprite->color(), r.second->ColorData()->Color);
    EXPECT_FALSE(card->_alignmentSprite->gameObject()->activeSelf());
    EXPECT_TRUE(card->_reverseSprite->gameObject()->activeSelf());
    p->setCurrentRequest(std::nullopt);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(RirozStreetTest, OnlyASwipeWiderThanTheThresholdThrowsAndOncePerPress) {
    startRound();
    PlayerBehaviour* p = player();
    reachRow();
    ASSERT_TRUE(p->CurrentRequest());
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(250, 400));  // exactly the threshold
    p->OnDrag(pointer(150, 420));
    EXPECT_TRUE(p->CurrentRequest());
    EXPECT_EQ(playedCount("Riroz_Throw"), 0);
    p->OnDrag(pointer(250.5f, 400));
    EXPECT_FALSE(p->CurrentRequest());
    EXPECT_EQ(playedCount("Riroz_Throw"), 1);
    // Data that is not a pointer's is ignored.
    p->OnPress(BaseEventData{});
    p->OnDrag(BaseEventData{});
}

TEST_F(RirozStreetTest, SwipesAndArrowKeysThrowThroughTheSwipeArea) {
    startRound();
    PlayerBehaviour* p = player();
    countAnswers();
    auto first = reachRow(1, 0);
    drag({270, 300}, {150, 300});
    EXPECT_FALSE(p->CurrentRequest());
    EXPECT_TRUE(first.first->GotPaper());
    EXPECT_FALSE(first.second->GotPaper());
    leaveRow(first);

    auto second = reachRow(1, 1);
    keyTap(SDLK_RIGHT);
    EXPECT_FALSE(p->CurrentRequest());
    EXPECT_TRUE(second.second->GotPaper());
    EXPECT_EQ(answers(true) + answers(false), 2);
    EXPECT_EQ(playedCount("Riroz_Throw"), 2);
}

TEST_F(RirozStreetTest, AThrowIsJudgedWithItsSoundAndMarkHalfASecondLaterAndThePaperLands) {
    startRound();
    PlayerBehaviour* p = player();
    countAnswers();
    auto r = reachRow();
    p->setCurrentRequest(RequestData{std::nullopt, HouseAlignment::Right, false});
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(300, 400));
    EXPECT_EQ(answers(true), 1);
    EXPECT_EQ(playedCount("Riroz_Throw"), 1);
    EXPECT_EQ(successes(), 0);
    // The paper flies from the rider to the house's paper point.
    ASSERT_EQ(r.second->_paperTransform->childCount(), 1);
    Ref<GameObject> paper(r.second->_paperTransform->child(0)->gameObject());
    advance(0.5 + kFrame);
    EXPECT_EQ(successes(), 1);
    FeedbackUI* f = p->_feedbackUI.get();
    EXPECT_EQ(f->_feedbackImage->sprite(), f->_successSprite);
    EXPECT_EQ(f->_feedbackParent->anchoredPosition(), FeedbackUI::anchorFor(HouseAlignment::Right, 760));
    advance(0.6);
    EXPECT_FALSE(paper);
    // A second swipe at the judged row does nothing.
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(100, 400));
    EXPECT_EQ(playedCount("Riroz_Throw"), 1);
    EXPECT_FALSE(r.first->GotPaper());
}

TEST_F(RirozStreetTest, AWrongThrowFailsAndAThrowAtAHouseThatHasAPaperDoesNothing) {
    startRound();
    PlayerBehaviour* p = player();
    countAnswers();
    auto r = reachRow();
    p->setCurrentRequest(RequestData{std::nullopt, HouseAlignment::Neither, false});
    ASSERT_FALSE(r.first->GotPaper());
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(100, 400));
    EXPECT_EQ(answers(false), 1);
    advance(0.5 + kFrame);
    EXPECT_EQ(playedCount("Riroz_Fail"), 1);
    EXPECT_EQ(p->_feedbackUI->_feedbackImage->sprite(), p->_feedbackUI->_failSprite);
    // The left house has its paper: another request at the same row finds no house there.
    p->setCurrentRequest(RequestData{std::nullopt, HouseAlignment::Left, false});
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(100, 400));
    EXPECT_TRUE(p->CurrentRequest());
    EXPECT_EQ(playedCount("Riroz_Throw"), 1);
}

TEST_F(RirozStreetTest, ARowPassedWithoutAThrowIsRightOnlyForNeither) {
    struct Case {
        HouseAlignment alignment;
        bool reversed;
        bool right;
    } cases[] = {{HouseAlignment::None, false, false},
                 {HouseAlignment::None, true, false},
                 {HouseAlignment::Left, false, false},
                 {HouseAlignment::Right, false, false},
                 {HouseAlignment::Neither, false, true}};
    startRound(5);
    PlayerBehaviour* p = player();
    countAnswers();
    size_t segment = 1, rowIndex = 0;
    for (const auto& c : cases) {
        auto r = reachRow(segment, rowIndex);
        p->setCurrentRequest(RequestData{r.first->ColorData(), c.alignment, c.reversed});
        const int rights = answers(true), wrongs = answers(false);
        const int success = successes(), miss = playedCount("Riroz_Miss");
        player()->HouseLeft(r.first);
        EXPECT_EQ(answers(true) + answers(false), rights + wrongs);  // one house still in reach
        player()->HouseLeft(r.second);
        EXPECT_EQ(answers(true), rights + (c.right ? 1 : 0)) << enumName(c.alignment);
        EXPECT_EQ(answers(false), wrongs + (c.right ? 0 : 1)) << enumName(c.alignment);
        // The sound and the mark over the centre come at once.
        EXPECT_EQ(successes(), success + (c.right ? 1 : 0));
        EXPECT_EQ(playedCount("Riroz_Miss"), miss + (c.right ? 0 : 1));
        EXPECT_EQ(playedCount("Riroz_Fail"), 0);
        EXPECT_EQ(p->_feedbackUI->_feedbackParent->anchoredPosition(), (Vec2{0, 0}));
        EXPECT_FALSE(p->CurrentRequest());
        if (++rowIndex == 2) rowIndex = 0, ++segment;
    }
    // Leaving a row already judged answers nothing more.
    auto r = reachRow(3, 1);
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(100, 400));
    const int total = answers(true) + answers(false);
    leaveRow(r);
    EXPECT_EQ(answers(true) + answers(false), total);
}

TEST_F(RirozStreetTest, AnswersMoveTheLevelAndTheCountDuringTheRound) {
    startRound();
    PlayerBehaviour* p = player();
    for (int i = 0; i < 3; ++i) p->AnswerGiven.raise(true);
    EXPECT_EQ(level()->CorrectAnswers(), 3);
    EXPECT_EQ(level()->_correctAnswerText->text(), "Correct: 3");
    EXPECT_EQ(manager()->PlayerLevel, 2);
    for (int i = 0; i < 3; ++i) p->AnswerGiven.raise(false);
    EXPECT_EQ(manager()->PlayerLevel, -1);
    EXPECT_EQ(level()->_falseAnswers, 3);
}

TEST_F(RirozStreetTest, APaperInFlightStopsWithItsHouse) {
    startRound();
    PlayerBehaviour* p = player();
    auto r = reachRow();
    p->setCurrentRequest(RequestData{std::nullopt, HouseAlignment::Left, false});
    p->OnPress(pointer(200, 400));
    p->OnDrag(pointer(100, 400));
    Ref<GameObject> paper(r.first->_paperTransform->child(0)->gameObject());
    step(10);
    GameObject::destroy(r.first->gameObject());
    step(2);
    EXPECT_FALSE(paper);
    advance(1.5);
    // The round goes on without the house.
    EXPECT_TRUE(player());
    EXPECT_FALSE(level()->_finished);
}

} // namespace
