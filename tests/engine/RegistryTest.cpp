/*
 * Registers two classes that share a simple name, then finds and creates them by simple or full
 * name. Constructor arguments travel as a list of untyped values and must match the types given at
 * registration.
 */
#include "support/EngineTest.h"

#include "engine/Registry.h"

namespace {
struct Screen {
    virtual ~Screen() = default;
    virtual std::string Describe() const = 0;
};

namespace A {
struct MenuScreen : Screen {
    MenuScreen(int id, std::string name) : Id(id), Name(std::move(name)) { }
    std::string Describe() const override { return "A:" + std::to_string(Id) + Name; }
    int Id;
    std::string Name;
};
} // namespace A

namespace B {
struct MenuScreen : Screen {
    std::string Describe() const override { return "B"; }
};
} // namespace B

// Registration happens while this constant is initialised, before the test body runs; the returned
// value only gives the initialiser something to store.
const bool sRegistered = [] {
    engine::Registry::RegisterClass<A::MenuScreen, Screen, int, std::string>("Tests::A::MenuScreen");
    engine::Registry::RegisterClass<B::MenuScreen, Screen>("Tests::B::MenuScreen");
    return true;
}();
} // namespace

TEST(RegistryTest, ClassesBySimpleAndFullNameWithArguments)
{
    auto both = engine::Registry::FindTypesByName("MenuScreen");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->FullName, "Tests::A::MenuScreen");
    EXPECT_EQ(both[1]->FullName, "Tests::B::MenuScreen");
    EXPECT_TRUE(engine::Registry::FindTypesByName("NoSuchScreen").empty());

    // The name fits both classes, but only A's constructor takes an int and a string.
    auto a = engine::Registry::Create<Screen>("MenuScreen", { 4, std::string("Main") });
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Describe(), "A:4Main");
    EXPECT_EQ(engine::Registry::Create<Screen>("Tests::B::MenuScreen")->Describe(), "B");
    // Arguments that don't fit the constructor, or another base, give nothing.
    EXPECT_FALSE(engine::Registry::Create<Screen>("MenuScreen", { std::string("x"), 4 }));
    // B could be made without arguments, yet the shared simple name does not lead to it; its full
    // name is needed.
    EXPECT_FALSE(engine::Registry::Create<Screen>("MenuScreen"));
    EXPECT_FALSE(engine::Registry::Create<std::string>("Tests::B::MenuScreen"));
}
