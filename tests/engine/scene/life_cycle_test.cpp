/*
 * Records what components, routines, tweens, scenes, pools and events do as a list of words, and
 * compares it with the exact order expected. Probe writes a word for each hook and the fixture's
 * routines write theirs before and after a wait, all into one shared trace. Taken empties that
 * trace, so each check covers what has happened since the last one. The word "never" marks code
 * that must not be reached.
 */
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe final : public Component {
 public:
  // Every hook writes through this pointer without a check, so AddProbe sets it before Attach,
  // which may already run hooks.
  Trace* trace = nullptr;
  Action onFrame;

 private:
  void Note(const char* hook) const { trace->push_back(GetNode().name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame();
  }
};

class LifeCycle : public EngineTest {
 protected:
  Probe& AddProbe(std::string name, Node* parent = nullptr) {
    auto probe = std::make_unique<Probe>();
    probe->trace = &trace;
    return static_cast<Probe&>(Node::Create(std::move(name), parent).Attach(std::move(probe)));
  }
  Trace Taken() { return std::exchange(trace, {}); }

  // The strings are taken by value because the routine outlives the call: a reference to a
  // temporary would dangle after the wait. The type is written with its namespace since the
  // fixture has a Wait function that hides it.
  Routine Note(std::string before, ember::Wait wait, std::string after) {
    trace.push_back(before);
    co_await wait;
    trace.push_back(after);
  }

  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
  }

  Routine Nest() {
    co_await Note("a", Seconds(0), "b");
    co_await Throw();
    trace.emplace_back("never");
  }

  // Switches off the component that runs it, halfway through. The routine awaited after that must
  // not even write its first word.
  Routine SwitchOff(Component* owner) {
    owner->SetActive(false);
    co_await Note("never", NextFrame(), "never");
  }

  Trace trace;
};

TEST_F(LifeCycle, HooksFollowActivityAndFramesKeepCreationOrder) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  const Ref<Probe> a = &AddProbe("a", &parent);
  // Under an inactive parent not even the create hook runs; it waits for the first activation.
  EXPECT_THAT(Taken(), ElementsAre());

  parent.SetActive(true);
  AddProbe("b");
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a create", "a on", "b create", "b on", "a first", "b first", "a frame", "b frame"));

  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  // Destroy takes effect at the end of the frame, so a still gets its frame before it is switched
  // off and destroyed. The first-frame hook does not run again after the second activation.
  parent.Destroy();
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a off", "b frame", "a on", "a frame", "b frame", "a off", "a destroy"));
  EXPECT_FALSE(a);

  Quit();
  EXPECT_THAT(Taken(), ElementsAre("b off", "b destroy"));
}

TEST_F(LifeCycle, AHookThatThrowsOrDestroysItsNeighbourDoesNotEndTheFrame) {
  Probe& a = AddProbe("a");
  const Ref<Probe> b = &AddProbe("b");
  AddProbe("c");
  Step();
  Taken();
  // DestroyNow ends b within the frame, so b gets no frame of its own. The Ref is then empty, and
  // using it throws; the error is logged and c still has its turn.
  a.onFrame = [&] {
    b->GetNode().DestroyNow();
    b->SetActive(true);
  };
  ExpectError("null Ref");
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a frame", "b off", "b destroy", "c frame"));
}

TEST_F(LifeCycle, WaitsCountStepsOnTheirOwnClock) {
  auto& owner = Node::Create("owner").Add<Component>();
  Time::SetScale(0.5f);
  owner.Start(Note("scaled", Seconds(0.5f), "scaled done"));
  owner.Start(Note("real", RealSeconds(0.5f), "real done"));
  // Half a second is 30 steps of a sixtieth. The real wait therefore ends on step 30, and the
  // scaled one, at half speed, on step 60. Checking one step earlier each time catches a wait that
  // ends too soon.
  Step(29);
  EXPECT_THAT(Taken(), ElementsAre("scaled", "real"));
  Step();
  EXPECT_THAT(Taken(), ElementsAre("real done"));
  Step(29);
  EXPECT_THAT(Taken(), ElementsAre());
  Step();
  EXPECT_THAT(Taken(), ElementsAre("scaled done"));
}

TEST_F(LifeCycle, AFailureInAnAwaitedRoutineEndsItsCallerAndIsLogged) {
  const TaskHandle task = Node::Create("owner").Add<Component>().Start(Nest());
  ExpectError("inner failure");
  Step(3);
  // The exception passes through the awaiting routine, which ends without writing its last word.
  EXPECT_THAT(Taken(), ElementsAre("a", "b"));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifeCycle, RoutinesEndWithDeactivationButCallsAndTweensOnlyWithTheirOwner) {
  Node& node = Node::Create("owner");
  auto& owner = node.Add<Component>();
  owner.Start(Note("start", Seconds(0.1f), "never"));
  owner.After(0.1f, [&] { trace.emplace_back("call"); });
  owner.After(1, [&] { trace.emplace_back("never"); });
  MoveTo(node, {10, 0}, 0.1f).Delay(0.1f).OnComplete([&] { trace.emplace_back("tween"); });
  FadeTo(node, 0, 1).OnComplete([&] { trace.emplace_back("never"); });
  // This switches the owner off at once, which ends the routine still waiting for 0.1 seconds. The
  // call at 0.1 and the tween that ends at 0.1 + 0.1 = 0.2 run all the same. Those due at 1 second
  // are cut off when the node is destroyed at 0.5.
  owner.Start(SwitchOff(&owner));
  Wait(0.5f);
  EXPECT_EQ(node.position, Vec2(10, 0));
  node.Destroy();
  Wait(1);
  EXPECT_THAT(Taken(), ElementsAre("start", "call", "tween"));
}

TEST_F(LifeCycle, ASuspensionReachesTheRealClockOnly) {
  const double game = Time::Now(), real = Time::UnscaledNow();
  // Jumps the host's clock by 100 seconds, as if the game had been suspended; game time may
  // advance by no more than an ordinary frame.
  Clock(100);
  Step();
  EXPECT_LT(Time::Now() - game, 0.1);
  EXPECT_NEAR(Time::UnscaledNow() - real, 100, 0.1);
}

TEST_F(LifeCycle, ASceneLoadSparesKeptNodesAndABrokenSceneChangesNothing) {
  AddFile("templates/test/Next.xml", "<Node><Node tag='MAP'/></Node>");
  Scenes::I().SetScenes({"test/Next", "test/Missing"});
  const Ref<Node> kept = &Node::Create("kept"), passing = &Node::Create("passing");
  Scenes::I().Keep(*kept);

  ExpectError("test/Missing");
  // The second scene has no template, so the load fails and the nodes of the present one must
  // remain.
  Scenes::I().Load(1);
  Step(3);
  EXPECT_TRUE(passing);

  Scenes::I().Load(0);
  EXPECT_EQ(Scenes::I().Progress(), 0);
  Step(3);
  EXPECT_EQ(Scenes::I().Progress(), 1);
  EXPECT_TRUE(kept && !passing && Scenes::I().FindByTag("MAP"));
}

TEST_F(LifeCycle, APoolReusesInstancesAndAnOldDelayedReturnLapses) {
  AddFile("templates/test/Spark.xml", "<Node scale='2'/>");
  const Template& spark = Resources::I().GetTemplate("test/Spark");
  Pool& pool = Pool::Named("Effects");
  Node& first = pool.Spawn(spark);
  first.SetScale(-1);
  // The delayed return would come 0.2 seconds later, when the node has been given out again.
  // Waiting 0.5 seconds shows that it no longer applies.
  pool.Despawn(first, 0.2f);
  pool.Despawn(first);

  // The returned instance is handed out first, with its scale set back from -1 to the template's
  // 2; with none left, the next one is new.
  EXPECT_EQ(&pool.Spawn(spark), &first);
  EXPECT_NE(&pool.Spawn(spark), &first);
  Wait(0.5f);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(first.scale, Vec2(2));
}

TEST_F(EngineTest, ADeepSearchTakesTheFirstMatchDepthFirst) {
  Node& root = Node::Create("root");
  Node& first = Node::Create("first", &root);
  // This one is deeper but lies in the first branch, so it is found before the direct child of the
  // same name. The root itself is not searched.
  Node& deep = Node::Create("part", &Node::Create("arm", &first));
  Node::Create("part", &root);
  EXPECT_EQ(root.FindDeep("part"), &deep);
  EXPECT_EQ(root.FindDeep("first"), &first);
  EXPECT_EQ(root.FindDeep("root"), nullptr);
}

TEST_F(LifeCycle, SubscriptionsAreReplacedEndWithTheSubscriberAndMayChangeMidRaise) {
  Event<> event;
  Node &a = Node::Create("a"), &b = Node::Create("b"), &c = Node::Create("c");
  event.Subscribe(&a, [&] { trace.emplace_back("replaced"); });
  // A subscriber has one handler for each event, so this takes the place of the one before. It
  // goes on using what it captured after unsubscribing itself, so the event must keep it alive
  // until it returns. During the first raise b is gone before its turn, and c, added midway, has
  // to wait for the second.
  event.Subscribe(&a, [&] {
    trace.emplace_back("a");
    b.DestroyNow();
    event.Unsubscribe(&a);
    event.Subscribe(&c, [&] { trace.emplace_back("c"); });
  });
  event.Subscribe(&b, [&] { trace.emplace_back("b"); });
  event.Raise();
  event.Raise();
  EXPECT_THAT(Taken(), ElementsAre("a", "c"));
}

}  // namespace
}  // namespace ember
