// The atom game's gun, atom and rings, the hit order of one physics step, and the round's
// rise and fall rules, on the loaded game.
#include <cmath>

#include "engine/physics2d/Rigidbody2D.h"
#include "games/Zara_Vuzevovad/Electron.h"
#include "games/Zara_Vuzevovad/Orbital.h"
#include "games/Zara_Vuzevovad/Proton.h"
#include "tests/games/Zara_Vuzevovad/ZaraHarness.h"

namespace zaratest {
namespace {

// Drives the parts of the loaded game directly and reads their state back. startRound() must come
// first, as it fills the manager, level, atom, gun and panels pointers. Tests of single parts
// mostly call removeRound() next, so that no round reacts to the atom; level is null from then on.
// Tests of the round's rules keep it and raise NucleusHit or ElectronHit by hand, which needs no
// aimed proton.
class ZaraPartsTest : public ZaraHarness {
protected:
    // Ring 0 is the first to be filled; an index past the last ring throws.
    Orbital* ring(int i) const { return atom->_orbitals.at(static_cast<size_t>(i)).get(); }
    std::vector<int> ringCounts() const {
        std::vector<int> n;
        for (const auto& o : atom->_orbitals) n.push_back(o->count());
        return n;
    }
    // The cast also lets through numbers outside the table, such as 22 or -4, which the tests use
    // as bad input.
    static Element element(int n) { return static_cast<Element>(n); }
};

TEST_F(ZaraPartsTest, TheGunAtItsFastestCadenceOverheatsOnTheSixthShotAndRecoversAtZeroHeat) {
    startRound(1);
    int overheats = 0;
    gun->Overheated.add([&] { ++overheats; });
    std::vector<float> heats;
    // One try per step, so a shot goes off on the first step at which the cooldown allows it.
    while (heats.size() < 6) {
        if (gun->Shoot()) heats.push_back(gun->Heat());
        else EXPECT_GT(gun->cooldown(), 0.0f);
        step();
    }
    for (size_t i = 0; i < 5; ++i) {
        // A shot adds 0.4, so the fifth arrives at about 2.0, the limit itself, which does not yet
        // overheat the gun. The sixth would make 2.4.
        EXPECT_NEAR(heats[i], 0.4f * static_cast<float>(i + 1), 0.02f) << "shot " << i + 1;
        EXPECT_LE(heats[i], 2.0f);
    }
    // The sixth passes the limit: cut to it, overheated once.
    EXPECT_FLOAT_EQ(heats[5], 2.0f);
    EXPECT_TRUE(gun->OverHeat());
    EXPECT_EQ(overheats, 1);

    int refused = 0;
    const double from = Time::time;
    // Waits for both the heat and the overheated flag to clear; until then a shot is refused even
    // after the cooldown has passed.
    while (gun->Heat() > 0 || gun->OverHeat()) {
        EXPECT_FALSE(gun->Shoot());
        ++refused;
        step();
        ASSERT_LT(Time::time - from, 5.0);
    }
    // Two units of heat take 2 s, which leaves about 0.16 s for the cooldown.
    EXPECT_NEAR(Time::time - from, 2.16, 0.1);  // the cooldown, then one unit of heat per second
    EXPECT_GT(refused, 100);
    EXPECT_TRUE(gun->Shoot());
    EXPECT_EQ(overheats, 1);
}

TEST_F(ZaraPartsTest, TheHeatSetterCutsAtTheLimitAndFloorsAtZero) {
    startRound(1);
    int overheats = 0;
    gun->Overheated.add([&] { ++overheats; });
    gun->setHeat(-3);
    EXPECT_EQ(gun->Heat(), 0.0f);
    EXPECT_FALSE(gun->OverHeat());
    gun->setHeat(1.5f);
    EXPECT_EQ(gun->Heat(), 1.5f);
    EXPECT_FALSE(gun->OverHeat());
    gun->setHeat(2);  // at the limit, not above it
    EXPECT_FALSE(gun->OverHeat());
    // Above the limit, so the value is cut to 2 and Overheated is raised, the only time in this
    // test.
    gun->setHeat(7);
    EXPECT_EQ(gun->Heat(), 2.0f);
    EXPECT_TRUE(gun->OverHeat());
    EXPECT_EQ(overheats, 1);
    EXPECT_FALSE(gun->Shoot());
    step(20);
    // The bar's width is the heat as a share of the limit 2. It is compared with the present heat,
    // since the gun may have cooled during the steps.
    EXPECT_NEAR(gun->_heatBar->localScale().x, gun->Heat() / 2, 0.06f) << gun->Heat();
    // Heat, flag and bar are all reset within the call; no step is needed before the next shot.
    gun->Initialize();
    EXPECT_EQ(gun->Heat(), 0.0f);
    EXPECT_FALSE(gun->OverHeat());
    EXPECT_EQ(gun->_heatBar->localScale().x, 0.0f);
    EXPECT_TRUE(gun->Shoot());
}

// The rings hold 2, 8, 8 and 3 electrons, 21 in all. Element 11 therefore fills the first two and
// puts one in the third.
TEST_F(ZaraPartsTest, BuildingFillsTheRingsInOrderAndKeepsThePreviousElementPastTheirCapacity) {
    startRound(1);
    removeRound();
    const struct {
        int element;
        std::vector<int> rings;
    } cases[] = {{1, {1, 0, 0, 0}}, {2, {2, 0, 0, 0}}, {3, {2, 1, 0, 0}},  {5, {2, 3, 0, 0}},
                 {10, {2, 8, 0, 0}}, {11, {2, 8, 1, 0}}, {18, {2, 8, 8, 0}}, {21, {2, 8, 8, 3}}};
    for (const auto& c : cases) {
        atom->SetAtom(element(c.element));
        step();
        EXPECT_EQ(atom->Element(), element(c.element));
        EXPECT_EQ(ringCounts(), c.rings) << "element " << c.element;
        EXPECT_EQ(atom->_elementText->text(), std::string(enumName(element(c.element))));
        // A ring's halo shows only while the ring holds an electron.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ring(i)->_haloSprite->gameObject()->activeSelf(), ring(i)->Occupied());
    }
    atom->SetAtom(element(7));
    // 22 is one more than the rings can hold: they fill up to 21, while the element stays N from
    // the call before.
    atom->SetAtom(element(22));
    EXPECT_EQ(atom->Element(), Element::N);
    EXPECT_EQ(atom->electronCount(), 21);
}

TEST_F(ZaraPartsTest, TheElementSetterIgnoresValuesOutsideTheTableAndAlwaysRaisesTransmuted) {
    startRound(1);
    removeRound();
    int raised = 0;
    atom->Transmuted.add([&] { ++raised; });
    atom->setElement(Element::He);
    // Setting the same element again still raises the event, hence two.
    atom->setElement(Element::He);
    EXPECT_EQ(raised, 2);
    atom->setElement(Element::_);
    atom->setElement(element(22));
    atom->setElement(element(-4));
    // The three rejected values neither raise the event nor change the element.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(atom->Element(), Element::He);
    // The rings wear the element's colour.
    const Color c = GameManager::SpriteData()->colorAt(1);
    EXPECT_FLOAT_EQ(ring(0)->_haloSprite->color.r, c.r);
    // The third ring is empty at helium but takes the colour too. Colours are indexed from zero,
    // so helium, number 2, is at 1.
    EXPECT_FLOAT_EQ(ring(2)->_haloSprite->color.b, c.b);
}

TEST_F(ZaraPartsTest, ARingKeepsItsElectronsInPlaceWhenOneGoesAndReSpacesThemOnTheNextAdd) {
    startRound(1);
    removeRound();
    // 13 = 2 + 8 + 3, which puts three electrons on the third ring.
    atom->SetAtom(element(13));
    Orbital* third = ring(2);
    ASSERT_EQ(third->count(), 3);
    const float r = third->_radius;
    auto at = [&](int i) { return third->electronAt(i)->transform()->localPosition(); };
    // Angles start at the top of the ring and run counter-clockwise: at 120 degrees x is -0.87 r
    // and y is -0.5 r. Three electrons sit 360 / 3 = 120 degrees apart.
    auto expectAngle = [&](int i, float degrees) {
        const float rad = degrees * kDeg2Rad;
        EXPECT_NEAR(at(i).x, -std::sin(rad) * r, 1e-4f) << i;
        EXPECT_NEAR(at(i).y, std::cos(rad) * r, 1e-4f) << i;
    };
    expectAngle(0, 0);
    expectAngle(1, 120);
    expectAngle(2, 240);
    Electron* gone = third->electronAt(1);
    EXPECT_TRUE(atom->RemoveElectron(gone));
    EXPECT_EQ(atom->Element(), Element::Mg);
    EXPECT_TRUE(gone->popped());
    ASSERT_EQ(third->count(), 2);
    expectAngle(0, 0);
    expectAngle(1, 240);  // the remaining two stay where they were
    // An electron already removed is refused by ring and atom alike, so one electron cannot lower
    // the element twice.
    EXPECT_FALSE(third->RemoveElectron(gone));
    EXPECT_FALSE(atom->RemoveElectron(gone));
    EXPECT_EQ(atom->Element(), Element::Mg);

    EXPECT_TRUE(atom->AddElectron());
    EXPECT_EQ(atom->Element(), Element::Al);
    ASSERT_EQ(third->count(), 3);
    expectAngle(0, 0);
    expectAngle(1, 120);
    expectAngle(2, 240);
    // The new electron appears from a small scale.
    EXPECT_LT(third->electronAt(2)->transform()->localScale().x, 0.5f);
    step(30);
    EXPECT_NEAR(third->electronAt(2)->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(ringCounts(), (std::vector<int>{2, 8, 3, 0}));
}

TEST_F(ZaraPartsTest, TheAtomStopsAtHydrogenAndAtScandium) {
    startRound(1);
    removeRound();
    atom->SetAtom(Element::H);
    Electron* only = ring(0)->electronAt(0);
    // A refused removal leaves both the element and the electron count as they were.
    EXPECT_FALSE(atom->RemoveElectron(only));
    EXPECT_EQ(atom->Element(), Element::H);
    EXPECT_EQ(atom->electronCount(), 1);
    atom->SetAtom(Element::Sc);
    EXPECT_FALSE(atom->AddElectron());
    EXPECT_EQ(atom->Element(), Element::Sc);
    EXPECT_EQ(atom->electronCount(), 21);
}

TEST_F(ZaraPartsTest, TheRingsTurnAtTheLevelsSpeed) {
    startRound(5);
    EXPECT_FLOAT_EQ(GameManager::SpeedMultiplier(), 1.2f);
    Orbital* second = ring(1);
    const float before = second->transform()->localEulerAngles().z;
    step(30);
    float turned = second->transform()->localEulerAngles().z - before;
    // The angle read back may wrap at 360, so the difference is brought into -180 to 180.
    turned = std::remainder(turned, 360.0f);
    // Half a second * 1.2 * -0.8 * 90 degrees = -43.2 degrees.
    EXPECT_NEAR(turned, 0.5f * 1.2f * -0.8f * 90, 0.5f);
}

TEST_F(ZaraPartsTest, AProtonTouchingAnElectronAndTheNucleusInOneStepCountsOnce) {
    startRound(1);
    removeRound();
    atom->SetAtom(Element::H);
    int nucleus = 0, electrons = 0;
    atom->NucleusHit.add([&] { ++nucleus; });
    // ElectronHit is shared by all electrons and outlasts this test's locals, so the handler must
    // be removed before they go out of scope.
    auto handle = Electron::ElectronHit.add([&](Electron*) { ++electrons; });
    // An electron on the nucleus's lower edge and a proton touching both.
    GameObject* e = GameObject::instantiate(*GameManager::ElectronPrefab(), nullptr);
    e->setActive(true);
    Electron* electron = e->getComponent<Electron>();
    electron->Stop();
    const Vec3 centre = atom->transform()->position();
    // The electron's centre is 0.62 below the nucleus and the proton's 0.6, only 0.02 apart, so
    // the proton overlaps both.
    e->transform()->setPosition(centre + Vec3{0, -0.62f, 0});
    step();
    GameObject* p = GameObject::instantiate(*gun->_protonPrefab, centre + Vec3{0, -0.6f, 0}, Quat::identity(), nullptr);
    p->setActive(true);
    Ref<Proton> proton(p->getComponent<Proton>());
    step(5);
    Electron::ElectronHit.remove(handle);
    // Either target may take the hit; what matters is that just one does.
    EXPECT_EQ(nucleus + electrons, 1);
    ASSERT_TRUE(proton);
    EXPECT_TRUE(proton->Popped);
    EXPECT_TRUE(rt->stepUntil([&] { return !proton; }, 60));  // gone once its pop effect has run
}

TEST_F(ZaraPartsTest, AProtonFlyingOffTheTopIsDestroyedAtTheFinishCollider) {
    startRound(1);
    removeRound();
    const Vec3 centre = atom->transform()->position();
    // Three units to the side, so that the straight flight upwards passes beside the nucleus.
    GameObject* p = GameObject::instantiate(*gun->_protonPrefab, centre + Vec3{3, 0, 0}, Quat::identity(), nullptr);
    p->setActive(true);
    Ref<Proton> proton(p->getComponent<Proton>());
    proton->Shoot({0, 6});
    ASSERT_TRUE(rt->stepUntil([&] { return !proton; }, 300));
}

// --- the round's rules ------------------------------------------------------------------

TEST_F(ZaraPartsTest, ASavedLevelOfFiveStartsAtBoronWithTwoHitsPerElement) {
    startRound(5);
    EXPECT_EQ(atom->Element(), Element::B);
    EXPECT_EQ(atom->electronCount(), 5);
    EXPECT_EQ(level->hitsToTransmute(), 2);
    EXPECT_EQ(manager->PlayerLevel, 5);
    // Sprites are indexed from zero: boron, element 5, is at 4 and the next element at 5.
    EXPECT_EQ(panels->_currentElementImage->sprite(), GameManager::SpriteData()->spriteAt(4));
    EXPECT_EQ(panels->_nextElementImage->sprite(), GameManager::SpriteData()->spriteAt(5));
    EXPECT_EQ(panels->_timerText->text(), "Time: 60");
}

TEST_F(ZaraPartsTest, SavedLevelsOutsideTheTableAreBroughtIntoIt) {
    // With 0 startRound() stores no level, so that pass covers a game without a saved one; 25 is
    // cut to 20.
    for (int32_t saved : {0, 25}) {
        SCOPED_TRACE(saved);
        startRound(saved);
        const int32_t expected = saved < 1 ? 1 : 20;
        EXPECT_EQ(manager->PlayerLevel, expected);
        EXPECT_EQ(atom->Element(), element(expected));
        EXPECT_EQ(atom->electronCount(), expected);
        // Ends this play completely, so that the next pass can load the game anew.
        level->Finish();
        ASSERT_TRUE(stepUntilGameOver(10));
    }
}

TEST_F(ZaraPartsTest, NucleusHitsFillTheBarAndARiseEmptiesItAndPunchesTheNextBadge) {
    startRound(5);
    atom->NucleusHit.raise();
    // One of the two hits boron needs, so the bar settles at 1 / 2.
    EXPECT_EQ(level->CurrentHits(), 1);
    step(30);
    EXPECT_FLOAT_EQ(panels->barValue(), 0.5f);
    atom->NucleusHit.raise();
    // The second hit changes element, level, hits needed and counter at once, within the raise;
    // just the bar and badges take time.
    EXPECT_EQ(atom->Element(), Element::C);
    EXPECT_EQ(manager->PlayerLevel, 6);
    EXPECT_EQ(level->hitsToTransmute(), 3);
    EXPECT_EQ(level->CurrentHits(), 0);
    EXPECT_EQ(level->correctHits(), 2);
    // The bar first runs to full, then drops to empty with the new badges.
    step(8);
    EXPECT_GT(panels->barValue(), 0.5f);
    step(20);
    EXPECT_FLOAT_EQ(panels->barValue(), 0.0f);
    EXPECT_EQ(panels->_currentElementImage->sprite(), GameManager::SpriteData()->spriteAt(5));
    EXPECT_EQ(panels->_nextElementImage->sprite(), GameManager::SpriteData()->spriteAt(6));
}

TEST_F(ZaraPartsTest, AnElectronHitCostsProgressFirstAndThenKnocksTheElectronOff) {
    startRound(5);
    atom->NucleusHit.raise();
    step(30);
    Electron* e = ring(1)->electronAt(0);
    // This hit takes the counter from 1 to 0, which costs progress but is not counted as failed.
    // The next one would take it to -1 and so knocks the electron off.
    Electron::ElectronHit.raise(e);
    EXPECT_EQ(level->CurrentHits(), 0);
    EXPECT_EQ(level->failedHits(), 0);
    EXPECT_EQ(atom->Element(), Element::B);
    Electron::ElectronHit.raise(e);
    EXPECT_EQ(atom->Element(), Element::Be);
    EXPECT_EQ(manager->PlayerLevel, 4);
    EXPECT_EQ(level->hitsToTransmute(), 2);
    // After a fall the counter starts at one below the hits needed, 2 - 1 = 1, so a single nucleus
    // hit is enough to rise again.
    EXPECT_EQ(level->CurrentHits(), 1);
    EXPECT_EQ(level->failedHits(), 1);
    EXPECT_TRUE(e->popped());
    EXPECT_EQ(panels->_currentElementImage->sprite(), GameManager::SpriteData()->spriteAt(3));
    step(30);
    // Refilled to one step below full.
    EXPECT_FLOAT_EQ(panels->barValue(), 0.5f);
}

TEST_F(ZaraPartsTest, ElectronHitsAtHydrogenCountButRemoveNothing) {
    startRound(1);
    Electron* e = ring(0)->electronAt(0);
    for (int i = 1; i <= 3; ++i) {
        Electron::ElectronHit.raise(e);
        // There is no element below hydrogen, so the counter is not refilled and sinks to -1, -2,
        // -3.
        EXPECT_EQ(level->CurrentHits(), -i);
        EXPECT_EQ(level->failedHits(), i);
    }
    EXPECT_EQ(atom->Element(), Element::H);
    EXPECT_EQ(manager->PlayerLevel, 1);
    EXPECT_FALSE(e->popped());
    // Later nucleus hits first bring the counter back up.
    atom->NucleusHit.raise();
    EXPECT_EQ(level->CurrentHits(), -2);
    EXPECT_EQ(atom->Element(), Element::H);
    EXPECT_EQ(level->correctHits(), 1);
}

TEST_F(ZaraPartsTest, AtScandiumTheLevelStaysAtTwentyAndFurtherHitsChangeNothing) {
    startRound(20);
    // Five hits are enough to rise from element 20 to 21. The level is already at its top, so
    // element and level differ by one from here on.
    for (int i = 0; i < 5; ++i) atom->NucleusHit.raise();
    EXPECT_EQ(atom->Element(), Element::Sc);
    EXPECT_EQ(manager->PlayerLevel, 20);
    for (int i = 0; i < 7; ++i) atom->NucleusHit.raise();
    EXPECT_EQ(atom->Element(), Element::Sc);
    EXPECT_EQ(manager->PlayerLevel, 20);
    // 5 + 7 = 12: hits at the last element still count as correct.
    EXPECT_EQ(level->correctHits(), 12);
    step(30);
    // Scandium's own sprite is at 20, so the next badge uses the entry after it.
    EXPECT_EQ(panels->_nextElementImage->sprite(), GameManager::SpriteData()->spriteAt(21));
}

} // namespace
} // namespace zaratest
