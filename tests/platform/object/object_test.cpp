#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/object/binding.h"
#include "platform/object/interface.h"
#include "tests/support/testing.h"

ZEK_HANDLES(INamed, ICounter, IChained, IStateless, IAdapter, IPlain)
ZEK_MARKER_INTERFACE(IHeavy)
ZEK_MARKER_INTERFACE(IGuarded)
ZEK_MARKER_INTERFACE(ILate)

class INamed : public ZEKBaseUnknown {
  ZEK_INTERFACE(INamed, "{75C87788-2A96-439D-A4AA-EECCC9FBF037}")
  ZEK_UNNAMED_SLOTS(16, 17)
  virtual int Weight() { return 0; }
};
class ICounter : public ZEKBaseUnknown {
  ZEK_INTERFACE(ICounter)
  virtual int Next() { return 0; }
};
class IChained : public ZEKBaseUnknown {
  ZEK_INTERFACE(IChained)
};
class IStateless : public ZEKBaseUnknown {
  ZEK_INTERFACE(IStateless)
  virtual int DoubleWeight() { return 0; }
};
class IAdapter : public ZEKBaseUnknown {
  ZEK_INTERFACE(IAdapter)
};
class IPlain : public IUnknown {
  ZEK_INTERFACE(IPlain)
  virtual int Next() { return 0; }
};

namespace {

int alive = 0;

struct Counted {
  Counted() { ++alive; }
  ~Counted() { --alive; }
};

class Part : public Object<INamed>, Counted {
  ZEK_CLASS(Part, ZEKObject)
  explicit Part(int weight = 1) : weight_(weight) {}
  int Weight() override { return weight_; }

 private:
  int weight_;
};

class Screw : public Part {
  ZEK_CLASS(Screw, Part)
};

class Tool : public ZEKObject {
  ZEK_CLASS(Tool, ZEKObject)
};

class Counter : public DataExtension<>, Counted {
  ZEK_CLASS(Counter, ZEKBaseUnknown, "Part", "Tool")
  using Extension::Extension;
  int count = 0;
};

class Chain : public StatelessExtension<>, Counted {
  ZEK_CLASS(Chain, ZEKBaseUnknown, "Part")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

class Code : public CodeExtension, Counted {
  ZEK_CLASS(Code, ZEKBaseUnknown, "Part")
  using Extension::Extension;
  int DoubleWeight() { return 2 * INamed_var(this)->Weight(); }
};

class Adapter : public StatelessExtension<IAdapter>, Counted {
  ZEK_CLASS(Adapter, IAdapter, "Part")
  using Extension::Extension;
};

template <class Interface>
struct CounterTie : Tie<Interface, Counter>, Counted {
  int Next() override { return ++this->Target().count; }
};
struct ChainedTie : Tie<IChained, Chain>, Counted {};
struct CodeTie : Tie<IStateless, Code>, Counted {
  int DoubleWeight() override { return Target().DoubleWeight(); }
};

int IsHeavy(ZEKBaseUnknown* object, const IID& /*iid*/) { return INamed_var(object)->Weight() > 10 ? 1 : 0; }

class ObjectModeler : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterTie<CounterTie<ICounter>>();
    RegisterTie<CounterTie<IPlain>>();
    RegisterTie<ChainedTie>();
    RegisterTie<CodeTie>();
    RegisterTie<Tie<IHeavy, Code>>(IsHeavy);
    ZEKFillDictionary::Register(Adapter::MetaObject(), IAdapter::MetaObject(), ToCreateBOA<IAdapter, Adapter>);
    ZEKFillDictionary::RegisterFunctionCreation("Part", CreateInstanceOf<Part>);
  }
  void TearDown() override { EXPECT_EQ(alive, 0); }
};

TEST_F(ObjectModeler, MakesADataExtensionOncePerObject) {
  const auto part = Make<Part>();
  EXPECT_EQ(ICounter_var(part)->Next(), 1);
  EXPECT_EQ(IPlain_var(part)->Next(), 2);
  EXPECT_EQ(ICounter_var(Make<Screw>())->Next(), 1) << "a derived class inherits the binding";
  EXPECT_EQ(ICounter_var(Make<Tool>())->Next(), 1) << "a further late type";
  EXPECT_FALSE(Answers<IChained>(Make<Tool>()));
}

TEST_F(ObjectModeler, ReusesOnlyChainedBindings) {
  const auto part = Make<Part>();
  const ICounter_var counter{part};
  EXPECT_NE(counter.Get(), ICounter_var(part).Get());
  const IChained* first = IChained_var(part);
  EXPECT_EQ(IChained_var(part).Get(), first);
  EXPECT_EQ(counter->GetMetaObject()->GetTypeOfClass(), ENUMTypeOfClass::Tie);
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), ENUMTypeOfClass::ChainedTie);
  EXPECT_STREQ(counter->IsA(), "TIEICounterCounter");
}

TEST_F(ObjectModeler, RunsACodeExtensionForOneOperation) {
  const IStateless_var stateless{Make<Part>(21)};
  const int before = alive;
  EXPECT_EQ(stateless->DoubleWeight(), 42);
  EXPECT_EQ(alive, before);
}

TEST_F(ObjectModeler, LetsAConditionHideAnInterface) {
  EXPECT_TRUE(Answers<IHeavy>(Make<Part>(11)));
  EXPECT_FALSE(Answers<IHeavy>(Make<Part>(10)));
}

TEST_F(ObjectModeler, HidesAnInterfaceWhoseNamedConditionIsMissing) {
  RegisterTie<Tie<IGuarded, Counter>>();
  EXPECT_TRUE(Answers<IGuarded>(Make<Tool>()));
  ZEKFillDictionary::AttachCondition("Tool", IGuarded::kIID, "NoSuchModule", "NoSuchFunction");
  const LogCapture log;
  EXPECT_FALSE(Answers<IGuarded>(Make<Tool>()));
  EXPECT_EQ(log.Count("NoSuchFunction"), 1);
  EXPECT_TRUE(Answers<IGuarded>(Make<Part>()));
}

TEST_F(ObjectModeler, LeadsEveryBindingBackToOneIdentity) {
  const auto part = Make<Screw>();
  const Ref<IUnknown> faces[] = {INamed_var(part),     ICounter_var(part), IChained_var(part),
                                 IStateless_var(part), IAdapter_var(part), IPlain_var(part)};
  for (const Ref<IUnknown>& face : faces) {
    EXPECT_EQ(ZEKBaseUnknown_var(face).Get(), part->GetImpl());
    EXPECT_TRUE(ZEKComCmp(face, faces[0]));
    EXPECT_FALSE(ZEKComCmp(face, Make<Tool>()));
    EXPECT_EQ(ZEKSysDynamicCast<Part>(face), part.Get());
    EXPECT_EQ(ZEKSysDynamicCast<Tool>(face), nullptr);
  }
  EXPECT_TRUE(ICounter_var(part)->IsAKindOf("Part"));
  EXPECT_STREQ(INamed_var(part)->IsA(), "Screw");
}

TEST_F(ObjectModeler, FreesEverythingWithTheLastHandleOfAnyKind) {
  for (const IID* last : {&ICounter::kIID, &IChained::kIID, &IStateless::kIID, &IAdapter::kIID, &INamed::kIID}) {
    auto part = Make<Part>();
    const Weak<Part> weak{part.Get()};
    EXPECT_TRUE(Answers<ICounter>(part) && Answers<IChained>(part) && Answers<IAdapter>(part));
    void* answer = nullptr;
    ASSERT_EQ(part->QueryInterface(*last, &answer), S_OK);
    auto handle = Ref<IUnknown>::Adopt(static_cast<IUnknown*>(answer));
    part.Reset();
    EXPECT_NE(weak.Get(), nullptr);
    handle.Reset();
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(alive, 0);
  }
}

TEST_F(ObjectModeler, LeavesTheOutputAloneOnFailure) {
  INamed_var named;
  ASSERT_EQ(ZEKInstantiateComponent("Part", named), S_OK);
  const INamed* created = named;
  EXPECT_EQ(ZEKInstantiateComponent("Nobody", named), E_FAIL);
  EXPECT_EQ(named.Get(), created);

  void* untouched = &named;
  EXPECT_EQ(ZEKInstantiateComponent("Part", IHeavy::kIID, &untouched), E_NOINTERFACE);
  EXPECT_EQ(untouched, &named);
  EXPECT_EQ(named->Slot17(), E_NOTIMPL);
  EXPECT_THROW(INamed_var()->Weight(), ZEKNullHandleError);
}

TEST_F(ObjectModeler, AnswersNullWhenMemoryRunsOut) {
  struct Case {
    ZEKAllocationKind kind;
    bool counter, chained, adapter, stateless;
  };
  const Case cases[] = {
      {ZEKAllocationKind::Binding, false, false, true, false},    // an adapter is its own binding
      {ZEKAllocationKind::Extension, false, false, false, true},  // a code extension lives on the stack
  };
  for (const Case& row : cases) {
    const auto part = Make<Part>();
    {
      const ZEKAllocationFailure failure(row.kind);
      EXPECT_EQ(Answers<ICounter>(part), row.counter);
      EXPECT_EQ(Answers<IChained>(part), row.chained);
      EXPECT_EQ(Answers<IAdapter>(part), row.adapter);
      EXPECT_EQ(Answers<IStateless>(part), row.stateless);
    }
    EXPECT_EQ(ICounter_var(part)->Next(), 1) << "what could not be made is made later";
    EXPECT_TRUE(Answers<IChained>(part) && Answers<IAdapter>(part));
  }

  INamed_var named;
  {
    const ZEKAllocationFailure failure(ZEKAllocationKind::Component);
    EXPECT_EQ(CreateInstanceOf<Part>(), nullptr);
    EXPECT_TRUE(FAILED(ZEKInstantiateComponent("Part", named)));
    EXPECT_FALSE(named);
  }
  EXPECT_EQ(ZEKInstantiateComponent("Part", named), S_OK);
}

class Spare : public ZEKObject {
  ZEK_CLASS(Spare, ZEKObject)
};

TEST(Modules, MakeAQueryWaitForAModuleAnnouncedWhileAnotherRegisters) {
  static std::future<bool> answered;
  static constexpr ZEKOMRegistration kSecond[] = {[]() -> const ZEKOMModule* {
    answered = std::async(std::launch::async, [] { return Answers<ILate>(Make<Spare>()); });
    answered.wait_for(std::chrono::milliseconds(50));
    RegisterTie<Tie<ILate, Spare>>();
    return nullptr;
  }};
  static constexpr ZEKOMRegistration kFirst[] = {[]() -> const ZEKOMModule* {
    static const ZEKOMModule second({std::begin(kSecond), std::end(kSecond)});
    return nullptr;
  }};
  ASSERT_FALSE(Answers<ILate>(Make<Spare>()));
  static const ZEKOMModule first({std::begin(kFirst), std::end(kFirst)});
  EXPECT_TRUE(Answers<ILate>(Make<Spare>()));
  EXPECT_TRUE(answered.get());
}

TEST(Modules, RefusesWhatCannotBeLoaded) {
  const LogCapture log;
  for (const char* name : {"NoSuchModule", "", "../lib/libZEKPlatform"}) EXPECT_EQ(ZEKLoadModule(name), E_FAIL);
  EXPECT_EQ(log.Count(), 3);
}

TEST(Identifiers, ParseFieldByField) {
  constexpr IID kExpected{0x75C87788, 0x2A96, 0x439D, {0xA4, 0xAA, 0xEE, 0xCC, 0xC9, 0xFB, 0xF0, 0x37}};
  EXPECT_TRUE(INamed::kIID == kExpected);
}

class Contested : public ZEKObject {
  ZEK_CLASS(Contested, ZEKObject)
};

TEST(Metaobjects, AreTheSameForThreadsThatAskAtOnce) {
  std::atomic<bool> go = false;
  std::vector<const ZEKMetaClass*> answers(8);
  {
    std::vector<std::jthread> threads;
    threads.reserve(answers.size());
    for (const ZEKMetaClass*& answer : answers) {
      threads.emplace_back([&go, &answer] {
        while (!go) std::this_thread::yield();
        answer = Contested::MetaObject();
      });
    }
    go = true;
  }
  EXPECT_THAT(answers, testing::Each(qrv::internal::fct_FindMetaObject("Contested")));
  EXPECT_EQ(answers[0]->GetLateTypes().size(), 1U);
}

}  // namespace
