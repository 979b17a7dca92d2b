/*
 * Drives the profile's cooldown timers, its refill of lives, its stored forms and the clock
 * beneath them by moving simulated time. Tests reach the shared profile through Profile(), advance
 * with Wait, Step or Pass, and use Reopen to see what survives a relaunch. The last two tests go
 * lower, to the scheduling of tasks and to the text form of dates.
 */
#include <nlohmann/json.hpp>

#include "data/profile_assistant.h"
#include "data/true_time.h"
#include "data/user_utils.h"
#include "engine/base/time.h"
#include "support/data_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using Timers = DataTest;
using Lives = DataTest;
using StoredProfile = DataTest;
using GameClock = DataTest;

TEST_F(Timers, EachHasItsOwnStartLengthAndTexts) {
  struct Case {
    CooldownTimer& timer;
    bool startsAtOnce;
    const char *afterASecond, *whenOver;
  };
  CurrentUser& user = Profile();
  // Texts are what remains 1.5 s after the start, with fractions dropped: a 30 s timer has 28.5 s
  // left and shows 28.
  const Case cases[] = {{user.onlineRewardSchedule, true, "00:00:28", "Timeup"},
                        {user.freeCoinSchedule, true, "05:59:58", "Timeup"},
                        {user.freeCoinVideoSchedule, false, "02:59:58", "Timeup"},
                        {user.freeGemSchedule, true, "05:59:58", "Timeup"},
                        {user.freeGemVideoSchedule, false, "02:59:58", "Timeup"},
                        {user.commonChestSchedule, false, "23:59:58", "00:00:00"},
                        {user.epicChestSchedule, true, "2D 23H 59M", "Timeup"},
                        {user.onedaySchedule, true, "23H 59M 58S", "00H 00M 00S"},
                        {user.freeSpinVideoSchedule, false, "00:00:58", "Timeup"},
                        {user.x2SuperSaleSchedule, false, "23:59:58", "Timeup"},
                        {user.saleHeroSchedule, false, "23H 59M 58S", "00H 00M 00S"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.timer.IsCounDown(), c.startsAtOnce) << c.timer.uniqueID;
    EXPECT_EQ(c.timer.GetTimer() == "...", !c.startsAtOnce) << c.timer.uniqueID;
    // Starts the idle timers and leaves the running ones as they are, so from here all the cases
    // count down together.
    c.timer.OnResetTimer();
  }
  ExpectPref("counter.supersale", 50);

  Wait(1.5f);
  for (const Case& c : cases) {
    c.timer.OnResetTimer();  // Changes nothing while it counts down.
    EXPECT_EQ(c.timer.GetTimer(), c.afterASecond) << c.timer.uniqueID;
  }
  EXPECT_EQ(user.onedaySchedule.GetTimerMinutesAndHour(), "23:59");

  // Longer than the longest timer, the three days (72 h) of the epic chest.
  Pass(80h);
  for (const Case& c : cases) EXPECT_EQ(c.timer.GetTimer(), c.whenOver) << c.timer.uniqueID;
}

TEST_F(Timers, OneThatWasLoadedGoesIdleWhenItEnds) {
  Profile().freeCoinVideoSchedule.OnResetTimer();
  Reopen(2h);
  EXPECT_TRUE(Profile().freeCoinVideoSchedule.IsCounDown());
  // Two hours away and 61 minutes here make 181 minutes, just past the timer's three hours. It
  // then shows the idle "...", not the "Timeup" of a timer that ended in the session that started
  // it.
  Pass(61min);
  EXPECT_EQ(Profile().freeCoinVideoSchedule.GetTimer(), "...");
}

TEST_F(Lives, RefillKeepsItsPhaseAndStopsAtTheCap) {
  struct Case {
    int lives;
    std::chrono::minutes overdue;
    int expected;
    const char* timer;
  };
  // A life is due every three minutes. From 50, four minutes overdue, lives fall due at 0 and 3
  // minutes, giving 52, and the next is two minutes off. From 90, forty minutes would bring 14,
  // but the cap of 100 holds. A stock of 130, already above the cap, is neither refilled nor cut.
  for (const Case& c : {Case{50, 4min, 52, "00:01:59"}, Case{97, 7min, 100, "..."}, Case{90, 40min, 100, "..."},
                        Case{130, 40min, 130, "..."}}) {
    Profile().lifeSystem.LifeCurrent = c.lives;
    Profile().lifeSystem.nextLifeTime = DateTimeHelper::GetTimeNow() - c.overdue;
    Profile().Save();
    Reopen();
    Wait(c.lives > 100 ? 1.1f : 0.5f);
    EXPECT_EQ(Profile().lifeSystem.LifeCurrent.Get(), c.expected) << "from " << c.lives;
    EXPECT_EQ(Profile().lifeSystem.GetTimer(), c.timer) << "from " << c.lives;
  }
}

TEST_F(Lives, SpendingFromAFullStockStartsTheRefill) {
  LifeSystemTask& lives = Profile().lifeSystem;
  lives.AddLife(-5);
  Wait(1.1f);
  Pass(90s);
  // Half of the three minutes. The tolerance of 0.01 is 1.8 s, which leaves room for the 1.1 s
  // waited before.
  EXPECT_NEAR(lives.GetLifeProgression(), 0.5f, 0.01f);
  EXPECT_EQ(lives.LifeCurrent.Get(), 95);
  Pass(90s);
  EXPECT_EQ(lives.LifeCurrent.Get(), 96);
}

TEST_F(Lives, NoneAreSpentWhileTheyAreUnlimited) {
  Profile().lifeSystem.AddLife(-60);
  Profile().lifeSystem.SetUnlimitedLives(20, 0);
  Profile().lifeSystem.SetUnlimitedLives(6, 30);
  EXPECT_EQ(Profile().lifeSystem.GetTimer(), "26:30:00");
  // Within the 26.5 hours without limit. The 60 lives spent beforehand need only three hours to
  // refill, so the stock is full again and the next call takes nothing from it.
  Reopen(26h);
  Profile().lifeSystem.AddLife(-5);
  ExpectPref("life", 100);
  // Brings the total to 26 h 31 min, a minute past the end, so the same call now costs five lives.
  Pass(31min);
  Profile().lifeSystem.AddLife(-5);
  ExpectPref("life", 95);
}

TEST_F(StoredProfile, OneThatWasTamperedWithStartsAnewAndKeepsTheLives) {
  Profile().commonChestSchedule.OnResetTimer();
  Profile().lifeSystem.AddLife(-30);
  std::string xml = Prefs().GetString("currentUser");
  // The opening text time=" is six characters long, so this is the seventh digit of the first
  // stored time. Swapping it for another digit keeps the XML well formed and changes only the
  // value.
  char& digit = xml[xml.find("time=\"") + 12];
  digit = digit == '1' ? '2' : '1';
  Prefs().SetString("currentUser", xml);
  Reopen();
  EXPECT_FALSE(Profile().commonChestSchedule.IsCounDown());
  // The lives have their own preference, so they outlast the profile that was thrown away.
  ExpectPref("life", 70);
}

TEST_F(StoredProfile, BothFormsCarryEveryMember) {
  CurrentUser user;
  user.name = "A \"fox\" & <friends>";
  user.hardwareID = "abc";
  // Different small numbers for each time, so that a value written to the wrong member shows in
  // the text. Times left unset are left out of their elements.
  user.lastSave = DateTimeHelper::GetTimeNow(5);
  user.lifeSystem.unlimitedLivesEnd = DateTimeHelper::GetTimeNow(6);
  user.saleHeroSchedule.ExpiredTime = DateTimeHelper::GetTimeNow(7);
  const std::string xml = ProfileToXml(user);
  EXPECT_THAT(xml, testing::StartsWith(R"(<user lastSave="5" id="" device="abc" name=")"));
  EXPECT_THAT(xml, HasSubstr(R"(><life unlimited="6"/><onlineReward_Element/>)"));
  EXPECT_THAT(xml, testing::EndsWith(R"(<HeroSaleScheduleElement time="7"/></user>)"));
  EXPECT_EQ(ProfileToXml(*ParseProfile(xml)), xml);
  EXPECT_EQ(ProfileToXml(*ProfileFromDictionary(ProfileToDictionary(user))), xml);

  for (const char* wrong :
       {"", "<user>", "<other/>", R"(<user><life time="soon"/></user>)", R"(<user lastSave="9223372036854775807"/>)"})
    EXPECT_THROW(ParseProfile(wrong), ContentError) << wrong;
}

TEST_F(StoredProfile, ANameWithControlCharactersReadsBackAsItWas) {
  CurrentUser user;
  // The length is given because the text holds a null character, at which a plain literal would
  // end.
  user.name = std::string("K\0a\x01i\t\r\n", 8);
  EXPECT_EQ(ParseProfile(ProfileToXml(user))->name, user.name);
  const auto stored = ParseProfile(R"(<user name="a&#0;b"/>)");
  // Compares one writing with the next, so it asks for a stable form, not for a particular reading
  // of the null reference.
  EXPECT_EQ(ProfileToXml(*ParseProfile(ProfileToXml(*stored))), ProfileToXml(*stored));
}

TEST_F(StoredProfile, ClearingItReplacesItsTasks) {
  Profile().saleHeroSchedule.OnResetTimer();
  Profile().lifeSystem.AddLife(-10);
  Wait(2);
  ProfileAssistant::I().ClearData();
  EXPECT_FALSE(Profile().saleHeroSchedule.IsCountDown());
  Pass(4min);
  // Ten lives were spent, and four minutes bring one back: the stock survives the clearing, and
  // its refill goes on at the usual pace.
  ExpectPref("life", 91);
}

TEST_F(GameClock, RunsThroughAPauseWhileTheOnlineSecondsStandStill) {
  Wait(5.5f);
  const DateTime before = TrueTime::Now();
  Time::SetScale(0);
  Step(600);
  // 600 steps make ten seconds of real time even at scale 0, while the online seconds stay at the
  // five whole ones counted before the pause.
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(TrueTime::Now() - before), 10s);
  Reopen();
  EXPECT_EQ(TrueTime::I().time_get_online_reward, 5);
}

struct Alarm final : ScheduledTask {
  Alarm(std::string_view name, Action ring) : ScheduledTask(name), ring(std::move(ring)) {}
  // Due at the very time it is started, so it rings as soon as the clock handles it.
  std::optional<NextCall> OnStart(DateTime time) override { return NextCall(time, ring); }
  Action ring;
};

TEST_F(EngineTest, TasksWaitForTheClockAndOutliveOneThatThrows) {
  // This fixture starts without a clock, and reading the time before TrueTime::I() has made one is
  // an error.
  EXPECT_THROW(TrueTime::Now(), std::logic_error);
  std::string rung;
  Alarm failing("failing", [] { throw std::runtime_error("out of order"); });
  Alarm earlier("alarm", [&] { rung += "earlier "; }), later("alarm", [&] { rung += "later "; });
  // Tasks may be scheduled before the clock exists. The failing one goes first, so that a ring
  // after it shows that its exception did not stop the rest.
  for (Alarm* alarm : {&failing, &earlier, &later}) TrueTime::Schedule(*alarm);
  ExpectError("out of order");
  TrueTime::I();
  TrueTime::Unschedule(later);
  Step(3);
  EXPECT_EQ(rung, "later ");
}

TEST(Dates, AreWrittenAndReadWithTheirOffset) {
  // A DateTime holds the clock reading at the given offset, not UTC: this one reads 12:00 at
  // -03:30, and 11:00Z read with an offset of 60 minutes gives the same value.
  const DateTime time = kUnixEpoch + 1'709'208'000s + 250ms;
  EXPECT_EQ(Ticks(time), 638'448'048'002'500'000);
  EXPECT_EQ(ToIsoText(time, -210min), "2024-02-29T12:00:00.25-03:30");
  EXPECT_EQ(ParseIsoText("2024-02-29T12:00:00.25-03:30", -210min), time);
  EXPECT_EQ(ParseIsoText("2024-02-29T11:00:00.2500000Z", 60min), time);
  // In turn: nothing, a day that 2023 lacks, hour 24, a date without a time, and an offset cut
  // short.
  for (const char* wrong : {"", "2023-02-29T12:00:00", "2024-02-29T24:00:00", "2024-02-29", "2024-02-29T12:00:00+1"})
    EXPECT_EQ(ParseIsoText(wrong, 0min), std::nullopt) << wrong;
}

}  // namespace
}  // namespace ember
