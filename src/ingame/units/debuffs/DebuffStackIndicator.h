#pragma once

#include "app/ids/Names.h"
#include "sdk/Prelude.h"

namespace engine {
class Text;
}

namespace ingame {

/// A badge by the health bar that counts the stacks of one kind of debuff, and hides at none.
class DebuffStackIndicator final : public Component {
 public:
  const std::string& DebuffTypeName() const { return debuffTypeName; }
  void SetStackCount(int value);

 private:
  void OnCreate() override { SetStackCount(_stackCount); }

  Ref<Text> debuffStackText;
  app::DebuffName debuffTypeName;
  int _stackCount = 0;

  FIELDS(Required(debuffStackText), debuffTypeName)
};

}  // namespace ingame
