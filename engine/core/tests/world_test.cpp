/*
 * Drives the world through creation, fixed frame steps, hiding, destruction, lookup, messages and
 * scene loads, and checks what its components and handles see. The order tests use probes that
 * append tagged entries to one shared log, then compare the whole log, so an extra call fails as
 * surely as a missing or misplaced one. Where setup calls do not matter, the log is cleared just
 * before the step under test. The remaining tests read state straight from the objects. The
 * fixture resets the static state around each test, so objects and registrations do not carry
 * over.
 */
#include "engine/core/world.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/tests/world_fixture.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

using testing::WorldTest;

std::vector<std::string> g_calls;

// Overrides both update() and late_update(), so once awake and shown it sits in both per-frame
// lists, and a frame that reaches it logs two entries.
struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void awake() override { g_calls.push_back(tag + ".awake"); }
  void on_enable() override { g_calls.push_back(tag + ".enable"); }
  void start() override { g_calls.push_back(tag + ".start"); }
  void update() override { g_calls.push_back(tag + ".update"); }
  void late_update() override { g_calls.push_back(tag + ".late"); }
  void on_disable() override { g_calls.push_back(tag + ".disable"); }
  void on_destroy() override { g_calls.push_back(tag + ".destroy"); }
};

// Starting it logs nothing, because the eager part stops at the first wait. The loop has no end of
// its own; destroying the owning component ends it. The tag is taken by value so that it outlives
// the caller's argument.
Routine Mark(std::string tag) {
  for (;;) {
    co_await next_frame();
    g_calls.push_back(tag + ".routine");
  }
}

class WorldOrder : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Cleared after the base reset, because probes log on_disable and on_destroy when a world
    // holding them is emptied.
    g_calls.clear();
  }
};

TEST_F(WorldOrder, FramePhasesRunInOrderAndComponentsInCreationOrder) {
  auto& a = World::create("A").add_component<Probe>("a");
  World::create("B").add_component<Probe>("b");
  World::flush();
  a.start_routine(Mark("a"));
  World::at_end_of_frame([] { g_calls.push_back("eof"); });
  step(1);
  // Waking finishes one component before the next, hence a.enable ahead of b.awake, while start,
  // update and late_update are separate passes over both. The routine was started between frames,
  // so this frame already counts as a later one and resumes it between the two update phases.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable",
                                               "a.start", "b.start", "a.update", "b.update",
                                               "a.routine", "a.late", "b.late", "eof"}));
}

TEST_F(WorldOrder, ComponentsAddedDuringAFrameStartOnTheNext) {
  struct Spawner : Component {
    bool done = false;
    void update() override {
      if (done) return;
      done = true;
      World::create("late").add_component<Probe>("late");
    }
  };
  World::create("S").add_component<Spawner>();
  step(1);
  // The flush after the update phase wakes the probe, but this frame's start queue has already
  // been emptied. The late phase does reach the probe and skips it because it has not started, so
  // there is no late.late here.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.awake", "late.enable"}));
  g_calls.clear();
  step(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.start", "late.update", "late.late"}));
}

TEST_F(WorldOrder, HiddenObjectsNeitherStartNorUpdateUntilShown) {
  auto& o = World::create("O");
  o.set_active(false);
  o.add_component<Probe>("p");
  step(2);
  // Waking skips a component whose object is inactive, so not even awake is heard while it is
  // hidden.
  EXPECT_TRUE(g_calls.empty());
  o.set_active(true);
  World::flush();
  step(1);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.update", "p.late"}));
  g_calls.clear();
  o.set_active(false);
  // on_disable comes from within set_active itself, with no flush or step in between.
  EXPECT_EQ(g_calls, std::vector<std::string>{"p.disable"});
}

// Components with no per-frame work stay out of the frame's lists; the rest keep their order,
// and a hidden component that does work is called again once shown.
TEST_F(WorldOrder, OnlyComponentsWithPerFrameWorkAreCalledEachFrame) {
  struct Quiet : Component {
    int* calls;
    explicit Quiet(int* c) : calls(c) {}
    void start() override { ++*calls; }
  };
  int quiet_starts = 0;
  World::create("Q1").add_component<Quiet>(&quiet_starts);
  auto& shown = World::create("P");
  shown.add_component<Probe>("p");
  World::create("Q2").add_component<Quiet>(&quiet_starts);
  World::create("R").add_component<Probe>("r");
  // Components join the lists when they wake, not when they are added, so the count is still zero
  // before the flush.
  EXPECT_EQ(World::updater_count(), 0u);
  World::flush();
  EXPECT_EQ(World::updater_count(), 2u) << "the quiet ones, with no update, never enter";
  step(1);
  g_calls.clear();
  shown.set_active(false);
  step(3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.disable", "r.update", "r.late", "r.update",
                                               "r.late", "r.update", "r.late"}));
  g_calls.clear();
  shown.set_active(true);
  step(1);
  // The creation orders are Q1 1, p 2, Q2 3, r 4. The list holds only r when p returns, so p (2)
  // is inserted ahead of r (4) rather than appended. There is no second p.start, since a component
  // starts once however often it is hidden.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"p.enable", "p.update", "r.update", "p.late", "r.late"}))
      << "back in creation order";
  EXPECT_EQ(quiet_starts, 2);
}

// The update phase walks only what is shown and enabled, yet a component shown during the
// phase behaves as if every component had been asked in creation order: one after the shower
// updates in the same frame, one before it from the next; a hidden one leaves the walk.
TEST_F(WorldOrder, ComponentsShownDuringThePhaseJoinItInCreationOrder) {
  struct Shower : Component {
    std::vector<GameObject*> show;
    void update() override {
      g_calls.push_back("shower.update");
      // Emptying the list while taking it makes the shower act on one frame only; later updates
      // just log.
      for (auto* o : std::exchange(show, {})) o->set_active(true);
    }
  };
  auto& before = World::create("Before");
  before.add_component<Probe>("before");
  auto& shower = World::create("Shower").add_component<Shower>();
  auto& after = World::create("After");
  after.add_component<Probe>("after");
  auto& disabled = World::create("Disabled").add_component<Probe>("disabled");
  World::flush();
  step(1);
  before.set_active(false);
  after.set_active(false);
  disabled.set_enabled(false);
  // Hiding between frames only marks the lists as stale. They are trimmed when a phase ends, so a
  // frame has to run before the count falls.
  step(1);
  EXPECT_EQ(World::updater_count(), 1u) << "the hidden and the disabled leave the walk";
  g_calls.clear();
  shower.show = {&before, &after};
  step(1);
  // The walk stands at index 0, on the shower (order 2). Showing before (1) inserts it at index 0
  // and moves the cursor to 1, so the shower is not called twice and before misses this update.
  // After (3) is appended at index 2 and reached next. Both are in the late list before the late
  // phase begins, so both get late_update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"shower.update", "before.enable", "after.enable",
                                               "after.update", "before.late", "after.late"}));
  g_calls.clear();
  disabled.set_enabled(true);
  step(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"disabled.enable", "before.update", "shower.update",
                                               "after.update", "disabled.update", "before.late",
                                               "after.late", "disabled.late"}));
}

// While nothing is drawn a component that only shows is not called; drawing again brings it
// back in creation order, after every component has heard on_drawn.
struct Looks : Probe {
  // A component of such a class is passed over by both update phases while the world is not drawn;
  // waking, start and on_drawn still reach it.
  static constexpr bool kOnlyShows = true;
  using Probe::Probe;
  void on_drawn() override { g_calls.push_back(tag + ".drawn"); }
};

TEST_F(WorldOrder, ComponentsThatOnlyShowSitOutFramesThatAreNotDrawn) {
  World::create("Logic").add_component<Probe>("logic");
  World::create("Looks").add_component<Looks>("looks");
  auto& later = World::create("Later");
  World::flush();
  step(1);
  World::set_drawn(false);
  EXPECT_FALSE(World::drawn());
  // Outside a frame no list is being walked, so set_drawn trims them itself instead of waiting for
  // a phase to end.
  EXPECT_EQ(World::updater_count(), 1u) << "between frames it leaves at once";
  later.add_component<Looks>("later");
  World::flush();
  g_calls.clear();
  step(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"later.start", "logic.update", "logic.late"}))
      << "one made meanwhile starts but does not update";
  g_calls.clear();
  World::set_drawn(true);
  step(1);
  // set_drawn relists the components first and then sends on_drawn, both before the step begins.
  // Logic hears on_drawn too, but a plain Probe does not log it.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"looks.drawn", "later.drawn", "logic.update", "looks.update",
                                      "later.update", "logic.late", "looks.late", "later.late"}));
}

TEST_F(WorldOrder, WeakHandlesOutliveTheSlotTheirTargetHad) {
  auto* first = &World::create("First");
  Weak<GameObject> old(first);
  World::destroy(first);
  // The flush erases the first object, which frees its slot before the second is created.
  World::flush();
  auto& reuse = World::create("Second");  // may take the freed slot
  EXPECT_FALSE(old) << "a new entity in the same slot is not the old one";
  EXPECT_TRUE(Weak<GameObject>(&reuse));
}

TEST_F(WorldOrder, DestroyTakesEffectAtTheSafePointAndHandlesGoNullAtOnce) {
  auto& parent = World::create("P");
  auto& child = World::create("C", &parent);
  child.add_component<Probe>("c");
  step(1);
  g_calls.clear();
  Weak<GameObject> weak(&child);
  // Marks the parent and its whole subtree at once, which is why the handle and find already miss
  // the child below. The callbacks and the erasing wait for the flush.
  World::destroy(&parent);
  EXPECT_FALSE(weak);
  EXPECT_EQ(World::find("C"), nullptr);
  World::flush();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disable", "c.destroy"}));
  EXPECT_EQ(World::object_count(), 0u);
}

TEST_F(WorldOrder, InstantiatingWhileADestroyIsPendingKeepsThePhaseWhole) {
  World::register_prefab("Gem", []() -> GameObject& {
    auto& g = World::create("Gem");
    g.add_component<Probe>("gem");
    return g;
  });
  struct Spawner : Component {
    GameObject* victim = nullptr;
    void update() override {
      if (!victim) return;
      World::destroy(std::exchange(victim, nullptr));
      // Inside a frame, instantiate wakes the new prefab but leaves pending destructions queued,
      // so the list being walked does not shrink under the update phase.
      World::instantiate("Gem", {});
    }
  };
  auto& victim = World::create("V");
  victim.add_component<Probe>("v");
  auto& spawner = World::create("S").add_component<Spawner>();
  World::create("W").add_component<Probe>("w");
  step(1);
  g_calls.clear();
  spawner.victim = &victim;
  step(1);
  // The gem wakes at once; the victim goes at the end of the update phase, and W, after the
  // spawner, still updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"v.update", "gem.awake", "gem.enable", "w.update",
                                               "v.disable", "v.destroy", "w.late"}));
}

TEST_F(WorldOrder, AComponentDestroyedThenWithItsObjectEndsOnce) {
  for (const bool via_parent : {false, true}) {
    SCOPED_TRACE(via_parent ? "then its parent" : "then its object");
    auto& parent = World::create("P");
    auto& child = World::create("C", &parent);
    auto& probe = child.add_component<Probe>("c");
    const Weak<GameObject> left(&parent);
    World::flush();
    g_calls.clear();
    // The component and then its object are both queued, so the flush retires the component twice.
    // The enabled and awoken flags are cleared on the first pass, which leaves the second nothing
    // to call.
    World::destroy(&probe);
    World::destroy(via_parent ? &parent : &child);
    World::flush();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disable", "c.destroy"}));
    // On the first pass this removes the parent, which outlived its child. On the second the
    // parent has already gone, the handle gives null, and destroy ignores it.
    World::destroy(left.get());
    World::flush();
    EXPECT_EQ(World::object_count(), 0u);
  }
}

TEST_F(WorldOrder, DelayedDestroy) {
  auto& o = World::create("O");
  World::destroy(&o, 0.5);
  // At 1/60 s a frame, 29 frames make about 0.483 s, short of the delay; the 30th reaches 0.5 s
  // and removes the object after its update phase.
  step(29);
  EXPECT_NE(World::find("O"), nullptr);
  step(1);
  EXPECT_EQ(World::find("O"), nullptr);
}

class WorldFind : public WorldTest {};

TEST_F(WorldFind, ByNameAndByPath) {
  auto& gamble = World::create("Gamble");
  auto& board = World::create("Board", &gamble);
  auto& backs = World::create("CardBacks", &board);
  World::create("CardBack2", &backs);
  auto& three = World::create("CardBack3", &backs);
  EXPECT_EQ(World::find("CardBack3"), &three);
  EXPECT_EQ(World::find("Gamble/Board/CardBacks/CardBack3"), &three);
  // A path may begin at any object, not just a root: its first name is matched against all objects
  // and the rest is looked up below the match.
  EXPECT_EQ(World::find("Board/CardBacks/CardBack3"), &three);
  EXPECT_EQ(gamble.find_child("Board/CardBacks/CardBack3"), &three);
  // Each step of a path names a direct child, so levels cannot be skipped even though the card
  // lies deeper under Gamble.
  EXPECT_EQ(World::find("Gamble/CardBack3"), nullptr);
  EXPECT_EQ(World::find("Nothing"), nullptr);
  EXPECT_EQ(three.path(), "Gamble/Board/CardBacks/CardBack3");
}

TEST_F(WorldFind, PrefersActiveObjects) {
  auto& hidden = World::create("Twin");
  hidden.set_active(false);
  auto& shown = World::create("Twin");
  EXPECT_EQ(World::find("Twin"), &shown);
  World::destroy(&shown);
  // No flush is needed: find passes over objects marked for destruction, and falls back to the
  // first inactive match when no active one exists.
  EXPECT_EQ(World::find("Twin"), &hidden);
}

struct Counter : Component {
  int total = 0;
  void Add(int n) { total += n; }
  bool receive(std::string_view name, const MessageArg& arg) override {
    // One table serves all counters, since it holds member pointers and the instance is passed
    // with each call.
    static const MethodTable<Counter> table{{"Add", &Counter::Add}};
    return table.call(*this, name, arg);
  }
};

TEST_F(WorldFind, MessagesReachReceiversAndNoReceiverIsFine) {
  auto& root = World::create("Root");
  auto& a = root.add_component<Counter>();
  auto& kid = World::create("Kid", &root);
  auto& b = kid.add_component<Counter>();
  World::flush();
  root.send_message("Add", 2);
  EXPECT_EQ(a.total, 2);
  EXPECT_EQ(b.total, 0);
  // Unlike send_message, a broadcast also goes down to the children: a goes from 2 to 5 and b from
  // 0 to 3.
  root.broadcast_message("Add", 3);
  EXPECT_EQ(a.total, 5);
  EXPECT_EQ(b.total, 3);
  root.broadcast_message("NoSuchMethod", std::string("x"));
  kid.send_message("Add");  // no argument: the int default
  EXPECT_EQ(b.total, 3);
}

TEST_F(WorldFind, WorldPositionFollowsParents) {
  auto& p = World::create("P");
  p.transform.local_position = {100, 50, 0};
  p.transform.local_scale = {2, 2, 1};
  auto& c = World::create("C", &p);
  c.transform.local_position = {10, 5, 0};
  // The parent's scale applies to the local offset before its position is added: 100 + 2 × 10 =
  // 120 and 50 + 2 × 5 = 60.
  EXPECT_EQ(c.world_position(), (Vec3{120, 60, 0}));
  c.set_world_position({0, 0, 0});
  // The inverse subtracts the parent's position and then divides by its scale: (0 - 100) / 2 = -50
  // and (0 - 50) / 2 = -25.
  EXPECT_EQ(c.transform.local_position, (Vec3{-50, -25, 0}));
  p.transform.local_euler = {0, 0, 90};
  c.transform.local_position = {10, 0, 0};
  // The offset (10, 0) scales to (20, 0), and a quarter turn about z makes it (0, 20), giving
  // (100, 70). The comparison allows a tolerance because the turn goes through rounded
  // trigonometry.
  const Vec3 w = c.world_position();
  EXPECT_NEAR(w.x, 100, 1e-4);
  EXPECT_NEAR(w.y, 70, 1e-4);
}

class Scenes : public WorldTest {};

TEST_F(Scenes, BackgroundLoadCompletesOnALaterFrameAndKeepsSurvivors) {
  World::register_scene("One", [] { World::create("OneThing"); });
  World::register_scene("Two", [] { World::create("TwoThing"); });
  World::create("Keeper").dont_destroy_on_load();
  World::load_scene("One");
  step(1);
  EXPECT_EQ(World::scene_name(), "One");
  ASSERT_NE(World::find("OneThing"), nullptr);
  // Between frames, with frame count n, load_scene asks for frame n + 1 and this asks for n + 2.
  // The switch comes at the end of that frame, so the first step below leaves the old scene in
  // place and the second replaces it.
  World::load_scene_async("Two");
  step(1);
  EXPECT_NE(World::find("OneThing"), nullptr);
  EXPECT_TRUE(World::scene_loading());
  step(1);
  EXPECT_EQ(World::find("OneThing"), nullptr);
  EXPECT_NE(World::find("TwoThing"), nullptr);
  // The switch destroys the root objects except those marked to survive loads.
  EXPECT_NE(World::find("Keeper"), nullptr);
}

TEST_F(Scenes, PrefabsAndUnknownNames) {
  World::register_prefab("Gem", []() -> GameObject& {
    auto& g = World::create("Gem");
    World::create("Shine", &g);
    return g;
  });
  GameObject* g = World::instantiate("Gem", {5, 6, 0});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->world_position(), (Vec3{5, 6, 0}));
  EXPECT_NE(g->find_child("Shine"), nullptr);
  testing::LogCapture log;
  EXPECT_EQ(World::instantiate("Nope", {}), nullptr);
  EXPECT_TRUE(log.contains("Nope"));
}

// The instance pointer is static and so outlives any world; on_destroy has to release it, or it
// would still point at a destroyed component.
struct Solo : Component {
  static inline Solo* instance = nullptr;
  bool set_up = false;
  void start() override {
    if (!claim_singleton(instance, this)) return;
    set_up = true;
  }
  void on_destroy() override { release_singleton(instance, this); }
};

TEST_F(Scenes, SingletonsClaimOnceAndClearWhenDestroyed) {
  auto& first = World::create("A").add_component<Solo>();
  auto& second = World::create("B").add_component<Solo>();
  testing::LogCapture log;
  // The claim is made in start(), in creation order, so the first component wins and the second
  // returns before setting itself up.
  step(1);
  EXPECT_EQ(Solo::instance, &first);
  EXPECT_TRUE(first.set_up);
  EXPECT_FALSE(second.set_up);
  EXPECT_TRUE(log.contains("Cannot have two instances of singleton. Self destruction in 3..."));
  World::destroy(&first.game_object());
  // on_destroy runs in the flush, not in destroy, so the instance is released only here.
  World::flush();
  EXPECT_EQ(Solo::instance, nullptr);
}

}  // namespace
}  // namespace bv
