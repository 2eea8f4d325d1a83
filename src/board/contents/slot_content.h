#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/bindings/named_events.h"
#include "board/contents/board_lock.h"
#include "board/contents/capabilities.h"
#include "board/contents/neighbour_rule.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "core/content/live_content.h"
#include "core/content/object_pool.h"
#include "engine/base/event.h"

class ContentAnimator;
class ContentSound;
class IEffect;

/// Anything that sits in a cell. Derive from `IChip`, `IBlock` or `ISlotModifier`, add capabilities, and override only
/// what is the content's own; docs/contents.md shows how.
class ISlotContent : public ILiveContent, public ISounded, public IAnimated {
public:
    /// Who is holding the board. Join it with a `BoardLock`.
    static inline std::vector<Ref<ILiveContent>> gravityLockers;

    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;
    Names GetSoundNames() const override;
    Names GetAnimationNames() const override;

    /// Puts it into the middle of the cell and links the two.
    void Setup(const Ref<Slot>& cell);

    Vec2 Position() const { return Owner().Position(); }
    bool isActiveContent() const { return slot && slot->isActiveSlot; }

    /// The content as that capability, or null. Quicker than asking its `Ref`.
    IColored* colored() const { return Capabilities().colored; }
    ILayered* layered() const { return Capabilities().layered; }
    IDestroyable* destroyable() const { return Capabilities().destroyable; }

    /// Sets the colour and the pictures of a coloured content; any other stays as it is.
    static void Repaint(const Ref<ISlotContent>& content, ItemColor color);
    /// One of the colours that are in play.
    static ItemColor RandomLevelColor();

    // ---- Play

    /// A pressed content, such as one in a chain, glows until it is let go.
    virtual void OnPress() {
        ShowTouchGuide(true);
        Play("Press");
    }
    virtual void OnUnpress() {
        Play("Unpress");
        ShowTouchGuide(false);
    }

    /// Shows it as part of the hint, until the next swap.
    void Flashing();
    void StopFlashing();

    /// Takes a layer, or starts the destroy sequence, which is announced before this returns. Answers the reward.
    virtual int Hit(const HitContextPtr& hit);
    /// False outside the active area, in the pass that made the content, and once it is being destroyed.
    bool TakesHit(const HitContextPtr& hit) const;

    /// Removes it at once: no effect, no announcement, no reward. Its cell keeps the link until the frame ends.
    void Hide();

    // ---- The saved session. Most contents have nothing to save.

    virtual void Serialize(pugi::xml_node element) const;
    /// Runs on the template, and fills the entry from which the content will be set up.
    virtual void Deserialize(pugi::xml_node element, SlotContent& entry) const;

    std::string shortName;
    int birthDate = -1;  ///< The rule's `matchDate` when play made it.
    Ref<Slot> slot;
    Ref<ContentAnimator> animator;
    Ref<ContentSound> sound;
    Ref<IEffect> destroyingEffect;  ///< A template; may be absent.
    HitContextPtr context;          ///< Of the last hit that it took.
    bool destroying = false;        ///< Never turns back.

protected:
    virtual void OnStartDestroying() {}
    virtual void OnEndDestroying() {}
    /// Sees each effect of the content just before it plays.
    virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}

    /// Clears the links that cells have to it.
    virtual void Detach();
    void OnDestroy() override;

    // ---- For the contents' own use. Whatever the template does not bind or set is skipped.

    /// The clip and the sound of that name.
    void Play(std::string_view name);
    void PlayClip(std::string_view name) const;
    Wait PlayClipAndWait(std::string_view name) const;
    void PlaySound(std::string_view name) const;
    /// Stays quiet when the last hit was a bomb's, which has a sound of its own.
    void PlayHitSound(std::string_view name);

    /// Plays an effect from that template or pool here, in the content's colour.
    void PlayEffect(const Ref<IEffect>& reference);
    void PlayEffect(const Ref<ObjectPool>& pool);

    /// Tells goals and neighbours that it is collected, as its destruction would.
    void Announce();

    /// Subscribes until the content is killed.
    template <class Class, class Method, class... Args>
    void Listen(Event<Args...>& event, Method Class::* method) {
        event.Add(static_cast<Class&>(*this), method);
        subscriptions.push_back(&event);
    }

    /// Call it once, in `Initialize`.
    void ReactToNeighbours(NeighbourRule rule = {});

    /// Refuses a hit that comes with the context of the last hit it took. Hits without a context always count.
    bool oncePerContext = false;

private:
    friend struct IDestroyable;

    struct Cached {
        IColored* colored = nullptr;
        ILayered* layered = nullptr;
        IDestroyable* destroyable = nullptr;
        bool known = false;
    };

    const Cached& Capabilities() const { return cached.known ? cached : FindCapabilities(); }
    const Cached& FindCapabilities() const;
    Routine _Destroying();  // NOLINT(bugprone-reserved-identifier): an established name, kept like the odd spellings
    void ShowEffect(const Ref<IEffect>& effect);
    void ShowTouchGuide(bool shown);
    Names EventNames() const;
    bool CanBePressed() const;

    mutable Cached cached;
    std::vector<EventBase*> subscriptions;
};

/// The one blocker of a cell. It takes the cell's hits, and no chip falls into or out of that cell.
class IBlock : public ISlotContent {
public:
    /// Whether a chip stays underneath it.
    virtual bool CanItContainChip() const { return false; }
};

/// Lies in a cell together with its chip, and is hit just before it.
class ISlotModifier : public ISlotContent {};
