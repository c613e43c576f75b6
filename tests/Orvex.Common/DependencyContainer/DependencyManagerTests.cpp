/*
 * Tests the process-wide container that maps types to instances or to recipes for building them.
 * Access goes through static functions that work only after Initialize, and the state lasts as
 * long as the process. Each test therefore needs a process of its own: one expects no container at
 * its start, and another expects a build counter that no earlier test has raised.
 */
#include "Orvex.Common/DependencyContainer/DependencyManager.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace Orvex::Common::DependencyContainer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct ISource : Interface {};

struct Radio : ISource {
    // Counts constructions across threads, hence atomic; nothing resets it.
    static inline std::atomic<int> Built = 0;
    Radio() { ++Built; }
};

struct Tape : ISource {};

// The constructor without arguments leaves Source null, so a test can tell from Source which of
// the two was used.
struct Player {
    Player() = default;
    explicit Player(std::shared_ptr<ISource> source) : Source(std::move(source)) {}
    std::shared_ptr<ISource> Source;
};

// Needs the very interface it implements, which makes a cycle once it is registered as ISource.
struct Echo : ISource {
    explicit Echo(std::shared_ptr<ISource> /*source*/) {}
};

DependencyManager& Initialize(std::string initiator = "OS") {
    return DependencyManager::Initialize(CallerInfo(ProcessType::AppService, std::move(initiator)));
}

TEST(CallerInfo, TheShortTaskIdIsTheLastGroup) {
    const CallerInfo caller(ProcessType::AppService, "OS", Guid::TryParse("01234567-89AB-CDEF-0123-456789ABCDEF"));
    // The ID was given in capitals but comes back in lower case. The short form is what follows
    // the last dash, and it is empty when there is no ID.
    EXPECT_EQ(caller.TaskId(), "01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(caller.ShortTaskId(), "456789abcdef");
    EXPECT_EQ(CallerInfo(ProcessType::AppService, "OS").ShortTaskId(), "");
}

TEST(DependencyManager, ExistsFromTheFirstInitializeOn) {
    EXPECT_FALSE(DependencyManager::IsInitialized());
    EXPECT_THAT([] { DependencyManager::TryResolve<ISource>(); },
                ThrowsMessage<InvalidOperationException>("DependencyManager was referred before initialization."));

    auto& first = Initialize("First");
    // A later call returns the existing container and ignores its own caller, so the creator
    // remains "First".
    EXPECT_EQ(&Initialize("Second"), &first);
    EXPECT_EQ(first.Creator().ProcessInitiator(), "First");
}

TEST(DependencyManager, TheFirstRegistrationWins) {
    Initialize();
    const auto radio = DependencyManager::RegisterAndResolve<ISource, Radio>();
    // Has no effect: ISource already belongs to the Radio, as the lookup below confirms.
    DependencyManager::Register<ISource, Tape>();
    const auto tape = std::make_shared<Tape>();

    // The caller gets back the instance it passed in, although lookups go on returning the Radio.
    EXPECT_EQ(DependencyManager::RegisterAndResolve<ISource>(tape), tape);
    EXPECT_EQ(DependencyManager::Resolve<ISource>(), radio);
    // Only the form that names the type at run time wants the object's own class to be exactly that type.
    const std::shared_ptr<ISource> tapeAsSource = tape;
    // The first pair is an unrelated class; the second fails although Tape implements ISource,
    // because here the types must be identical.
    for (const auto& [type, instance] :
         {std::pair<std::type_index, TypedInstance>{typeid(Radio), tape}, {typeid(ISource), tapeAsSource}}) {
        EXPECT_THAT([&] { DependencyManager::Register(type, instance); },
                    ThrowsMessage<ArgumentException>("Provided instance does not match the type"));
    }
    EXPECT_FALSE(DependencyManager::IsRegistered<Radio>());
    DependencyManager::Register(typeid(Tape), tape);
    EXPECT_EQ(DependencyManager::Resolve<Tape>(), tape);
}

TEST(DependencyManager, InjectsThroughTheLongestConstructorAndMayTryAgain) {
    Initialize();
    DependencyManager::Register<Player>();
    // ISource is unknown at this point. The container does not fall back to the shorter
    // constructor but gives null, or with Resolve an exception that names the missing type.
    EXPECT_EQ(DependencyManager::TryResolve<Player>(), nullptr);
    EXPECT_THAT([] { DependencyManager::Resolve<Player>(); },
                ThrowsMessage<ResolutionFailedException>(HasSubstr("ISource")));

    // The failed attempts are not remembered, so the same registration works once the dependency
    // exists. Being transient, it yields a new object per lookup.
    DependencyManager::Register<ISource, Radio>(Lifetime::Transient);
    EXPECT_NE(DependencyManager::Resolve<Player>()->Source, nullptr);
    EXPECT_NE(DependencyManager::Resolve<ISource>(), DependencyManager::Resolve<ISource>());
}

TEST(DependencyManager, AClassThatNeedsItselfFailsInsteadOfHanging) {
    Initialize();
    DependencyManager::Register<ISource, Echo>();
    EXPECT_THROW(DependencyManager::Resolve<ISource>(), ResolutionFailedException);
}

TEST(DependencyManager, AnOverrideOnlyChangesLaterLookups) {
    Initialize();
    DependencyManager::Register<ISource, Radio>();
    const auto player = DependencyManager::RegisterAndResolve<Player>();
    std::shared_ptr<ISource> seenBySubscriber;
    DependencyManager::OnInstanceOverride().Subscribe([&](const InstanceOverrideInfoEventArgs& change) {
        EXPECT_TRUE(change.InterfaceType == typeid(ISource) && change.InstanceType == typeid(Tape));
        // The replacement must be in place before subscribers are told, and a lookup from inside
        // the handler must not block.
        seenBySubscriber = DependencyManager::Resolve<ISource>();
    });

    DependencyManager::Override<ISource, Tape>();

    EXPECT_NE(std::dynamic_pointer_cast<Tape>(seenBySubscriber), nullptr);
    EXPECT_EQ(DependencyManager::Resolve<ISource>(), seenBySubscriber);
    EXPECT_NE(std::dynamic_pointer_cast<Radio>(player->Source), nullptr);
    // The player keeps the Radio it was built with and is now its sole owner, so the container has
    // let go of the replaced instance.
    EXPECT_EQ(player->Source.use_count(), 1);
}

TEST(DependencyManager, BuildsOnceUnderConcurrentFirstLookups) {
    constexpr int THREADS = 8;
    Initialize();
    DependencyManager::Register<ISource, Radio>();
    // Holds the threads until the last one has arrived, so that their first lookups collide as
    // closely as possible.
    std::latch start(THREADS);
    {
        // The threads join when this block ends, so the counter is read after the last lookup has
        // finished.
        std::vector<std::jthread> threads;
        for (int count = 0; count < THREADS; ++count) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                EXPECT_NE(DependencyManager::Resolve<ISource>(), nullptr);
            });
        }
    }
    EXPECT_EQ(Radio::Built, 1);
}

} // namespace
} // namespace Orvex::Common::DependencyContainer
