// Many timers set, replaced, cleared and ticked at random, against a plain model of the timer rules:
// every timer's expiry kept by itself, calls made in order of expiry with ties in the order of setting.
// The timer manager keeps timers in groups and lanes; whatever it does with them, the calls must be
// these, tick by tick.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace
{
// Who was called in which tick, in order.
using FCallLog = std::vector<std::tuple<int32, int32, char>>;

// The rules written out timer by timer, on the same double-precision clock.
class FTimerModel
{
public:
    void Set(int32 Key, float Period, bool bLoop, float InitialDelay)
    {
        Timers.erase(Key);
        if (!(Period > 0.0f))
        {
            return;
        }
        double FirstDelay = static_cast<double>(Period) + static_cast<double>(InitialDelay);
        if (!(FirstDelay >= 0.0))
        {
            FirstDelay = 0.0;
        }
        Timers[Key] = FTimer{Now + FirstDelay, Period, bLoop, NextOrder++};
    }

    void Clear(int32 Key) { Timers.erase(Key); }

    void Tick(double To, int32 TickIndex, FCallLog& Log)
    {
        Now = To;
        for (;;)
        {
            double Earliest = std::numeric_limits<double>::infinity();
            for (const auto& [Key, Timer] : Timers)
            {
                Earliest = std::min(Earliest, Timer.ExpireTime);
            }
            if (!(Earliest <= Now))
            {
                return;
            }
            std::vector<std::pair<uint64, int32>> Due;
            for (const auto& [Key, Timer] : Timers)
            {
                if (Timer.ExpireTime == Earliest)
                {
                    Due.emplace_back(Timer.Order, Key);
                }
            }
            std::sort(Due.begin(), Due.end());
            for (const auto& [Order, Key] : Due)
            {
                Log.emplace_back(TickIndex, Key / 3, static_cast<char>('A' + Key % 3));
                FTimer& Timer = Timers[Key];
                if (!Timer.bLoop)
                {
                    Timers.erase(Key);
                    continue;
                }
                const double Next = Timer.ExpireTime + static_cast<double>(Timer.Period);
                Timer.ExpireTime = Next > Timer.ExpireTime ? Next : std::nextafter(Timer.ExpireTime, std::numeric_limits<double>::infinity());
            }
        }
    }

    int32 NumActive() const { return static_cast<int32>(Timers.size()); }

private:
    struct FTimer
    {
        double ExpireTime;
        float Period;
        bool bLoop;
        uint64 Order;
    };
    std::map<int32, FTimer> Timers;
    double Now = 0.0;
    uint64 NextOrder = 0;
};

class FTimerModelTest : public FWorldTest
{
protected:
    static constexpr int32 NumProbes = 4;
    static constexpr const char* Functions[] = {"TickA", "TickB", "TickC"};

    void SetUp() override
    {
        FWorldTest::SetUp();
        World->BeginPlay();
        for (int32 Index = 0; Index < NumProbes; ++Index)
        {
            ATimerProbe* Probe = World->SpawnActor<ATimerProbe>();
            Probe->OnCall = [this, Index](ATimerProbe& Self) {
                Calls.emplace_back(TickIndex, Index, Self.Log.back());
            };
            Probes.push_back(Probe);
        }
    }

    std::vector<ATimerProbe*> Probes;
    FCallLog Calls;
    int32 TickIndex = 0;
};
} // namespace

TEST_F(FTimerModelTest, RandomSetsClearsAndTicksCallWhatTheRulesSayInTheirOrder)
{
    // Periods shared by many timers, a short one and one that is no binary fraction; delays that
    // start a timer late (as the queue timers do), early, at once or at an odd moment.
    const float Periods[] = {0.25f, 0.125f, 0.1f, 0.05f, 0.01f, 0.3f};
    const float Ticks[] = {1.0f / 60.0f, 0.01f, 0.25f, 0.004f, 0.5f, 0.0f};
    constexpr int32 NumKeys = NumProbes * 3;
    FTimerManager& Manager = World->GetTimerManager();
    for (uint32 Seed = 1; Seed <= 24; ++Seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        std::mt19937 Random(Seed);
        const auto Pick = [&Random](int32 Count) { return static_cast<int32>(Random() % static_cast<uint32>(Count)); };
        FTimerModel Model;
        FCallLog Expected;
        std::vector<FTimerHandle> Handles(NumKeys);
        double Now = World->GetTimerManager().GetTime();
        Model.Tick(Now, TickIndex, Expected);
        for (int32 Step = 0; Step < 400; ++Step)
        {
            const int32 Key = Pick(NumKeys);
            const int32 Action = Pick(20);
            if (Action < 10)
            {
                const float Period = Periods[Pick(6)];
                const bool bLoop = Pick(5) != 0;
                const float Delays[] = {0.0f, Period, -0.5f * Period, 0.037f, -1.0f};
                const float Delay = Delays[Pick(5)];
                Handles[static_cast<std::size_t>(Key)] =
                    Manager.SetTimer(Probes[static_cast<std::size_t>(Key / 3)], Functions[Key % 3], Period, bLoop, Delay);
                Model.Set(Key, Period, bLoop, Delay);
            }
            else if (Action < 12)
            {
                Manager.ClearTimer(Handles[static_cast<std::size_t>(Key)]);
                Model.Clear(Key);
            }
            else
            {
                const float Delta = Ticks[Pick(6)];
                ++TickIndex;
                World->Tick(Delta);
                Now += static_cast<double>(Delta);
                Model.Tick(Now, TickIndex, Expected);
                ASSERT_EQ(Calls, Expected) << "after step " << Step;
                ASSERT_EQ(Manager.GetNumActiveTimers(), Model.NumActive()) << "after step " << Step;
            }
        }
        for (FTimerHandle& Handle : Handles)
        {
            Manager.ClearTimer(Handle);
        }
        Calls.clear();
        ASSERT_EQ(Manager.GetNumActiveTimers(), 0);
    }
}
