#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Whatever travels over the bus: a plain struct.
template <class T>
concept IEvent = std::is_class_v<T>;

/// One event type's bus without the type, so that its rules are compiled once.
class UntypedEventBus {
 public:
  /// One registration, with its handler behind the three things the bus does with it.
  struct Binding {
    virtual ~Binding() = default;
    virtual void Call(const void* event) const = 0;
    virtual bool Equals(const Binding& other) const = 0;
    virtual bool IsAlive() const = 0;
  };

  explicit UntypedEventBus(const std::type_info& eventType);

  void Register(std::unique_ptr<Binding> binding);
  void Deregister(const Binding& like);
  void Raise(const void* event);

  /// Told the name of every event before its handlers run.
  static Signal<const std::string&>& Raising();

  /// How many bindings all buses hold, for finding leaks.
  static std::size_t TotalBindings();

 private:
  /// Bindings in numbered places. A new one takes the place vacated last, and a walk goes by place.
  class BindingSet {
   public:
    void Add(std::shared_ptr<Binding> binding);
    bool Remove(const Binding* binding);
    void Clear();
    bool IsEmpty() const { return _placeOf.empty(); }
    std::size_t Size() const { return _placeOf.size(); }
    std::shared_ptr<Binding> FindEqual(const Binding& like) const;

    /// Vacated places hold null.
    const std::vector<std::shared_ptr<Binding>>& Places() const { return _places; }

   private:
    std::vector<std::shared_ptr<Binding>> _places;
    std::vector<std::size_t> _vacated;
    std::unordered_map<const Binding*, std::size_t> _placeOf;
  };

  void ApplyQueuedChanges();

  std::string _eventName;

  /// Shared with the raises in progress, and copied before a change while there are any.
  std::shared_ptr<BindingSet> _bindings = std::make_shared<BindingSet>();
  BindingSet _bindingsToAdd;
  BindingSet _bindingsToClean;
};

/// Publish and subscribe, with one bus for each event type. A handler takes `const T&` or nothing, and runs inside
/// Raise. Registering and deregistering take effect at the start of the next raise, so a raise in progress still calls
/// a handler that has just left, unless its owner is destroyed. A handler registered twice is called twice.
template <IEvent T>
class EventBus {
 public:
  using Handler = Callback<const T&>;

  static void Register(Handler handler) { Bus().Register(std::unique_ptr<Base>(new EventBinding(std::move(handler)))); }

  /// Logs an error when no equal handler is registered.
  static void Deregister(Handler handler) { Bus().Deregister(EventBinding(std::move(handler))); }

  static void Raise(const T& event = T{}) { Bus().Raise(&event); }

 private:
  using Base = UntypedEventBus::Binding;

  struct EventBinding final : Base {
    explicit EventBinding(Handler onEvent) : handler(std::move(onEvent)) {}
    void Call(const void* event) const override { handler(*static_cast<const T*>(event)); }
    bool Equals(const Base& other) const override { return handler == static_cast<const EventBinding&>(other).handler; }
    bool IsAlive() const override { return static_cast<bool>(handler); }

    Handler handler;
  };

  static UntypedEventBus& Bus() {
    static auto* bus = new UntypedEventBus(typeid(T));
    return *bus;
  }
};

}  // namespace sdk
