#pragma once

#include "board/item_color.h"
#include "core/content/live_content.h"
#include "core/content/object_pool.h"

class ContentAnimator;
class ContentSound;

/// Something that flashes, flies or bursts once. Get one, set it up, `Play` it: it then removes itself, or returns to
/// its pool. One that nobody plays plays itself on its first frame.
class IEffect : public ILiveContent {
public:
    /// A live effect at that point of the board, from a template that need not be in the registry. Absent without one.
    static Ref<IEffect> Emit(const Ref<IEffect>& reference, Vec2 position);
    /// Likewise from a pool, which gets it back once it has played.
    static Ref<IEffect> Borrow(const Ref<ObjectPool>& pool, Vec2 position);

    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;

    void Repaint(ItemColor color);
    /// A second call does nothing.
    void Play();
    virtual bool IsComplete() const = 0;

    bool killAfterLifetime = true;  ///< Off for pooled effects.
    Ref<ContentSound> sound;
    Ref<ContentAnimator> animator;
    bool isStarted = false;

protected:
    void OnCreate() override { FindBindings(); }
    void OnStart() override { Play(); }

    /// Starts the effect's own work.
    virtual void Launch() = 0;
    virtual Routine KillTimer();

    /// The clip and the sound of that name, where the template has them.
    void PlayBound(std::string_view name) const;

private:
    void FindBindings();

    Ref<ObjectPool> lender;
};
