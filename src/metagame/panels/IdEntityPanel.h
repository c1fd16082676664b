#pragma once

#include "app/ui/ImageController.h"
#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace metagame {

/// Something that pops in, and can be hurried.
class IAnimateIn {
 public:
  virtual ~IAnimateIn() = default;

  /// Joined, its parts pop in together; otherwise one after another.
  virtual Sequence AnimateIn(bool isJoined) = 0;
  virtual void SkipAnimation() = 0;
};

/// A slot that shows what an id stands for: a currency, an item, a class of items.
class IdEntityController : public Component {
 public:
  /// Shows the id, and says whether there is anything to show.
  virtual bool Init(const std::string& id) = 0;

  /// What its panel gave it last, which it does after Init.
  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }

  Sequence AnimateIn();
  void SkipAnimation() { _inSq.Kill(/*complete=*/true); }

 protected:
  Ref<ImageController> backgroundController;
  Ref<ImageController> iconController;

 private:
  /// What the pop-in scales.
  Ref<GameObject> scalerPanel;

  std::string _id;
  Sequence _inSq;

  FIELDS(Required(backgroundController), Required(iconController), scalerPanel)
};

/// A row or grid with one slot for each id. It copies its first slot when it runs short, and hides those left over.
class IdEntityPanel : public Component, public IAnimateIn {
 public:
  /// Builds the panel afresh.
  virtual void Init();

  Sequence AnimateIn(bool isJoined) override;
  void SkipAnimation() override { _inSequence.Kill(/*complete=*/true); }

  const std::vector<std::string>& Ids() const { return ids; }

  /// The authored slots and then the copies, shown or not.
  const std::vector<Ref<IdEntityController>>& AllSlots() const { return _allSlots; }

  /// The slots that content wrote; copies of the first join it in its parent.
  const std::vector<Ref<IdEntityController>>& Slots() const { return slots; }

 protected:
  /// Fills `ids`.
  virtual void SetIds() = 0;
  void InitSlots();

  std::vector<std::string> ids;

 private:
  void AddSlot();

  std::vector<Ref<IdEntityController>> slots;
  std::vector<Ref<IdEntityController>> _allSlots;
  Sequence _inSequence;

  FIELDS(Distinct(Required(slots)), ids)
};

}  // namespace metagame
