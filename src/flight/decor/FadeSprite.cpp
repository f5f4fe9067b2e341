/*
 * Moves the alpha of the sprite renderer beside it between two limits, one step per frame, in a
 * routine. OnStart finds the renderer and sets the first alpha, so a fade asked for before then
 * does nothing. Both directions run through Fade and share the _fade handle.
 */
#include "flight/decor/FadeSprite.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

void FadeSprite::Describe(Type<FadeSprite>& type) {
    type.FIELD(m_startsVisible).FIELD(m_fadeOnAwake).FIELD(m_continuous).FIELD(m_fadeSpeed).FIELD(m_minAlpha);
    type.FIELD(m_maxAlpha);
    type.ACTION(StartFadeIn).ACTION(StartFadeOut);
}

// Exact comparison works because OnStart and the end of each fade assign the limit itself, not a
// sum that comes close to it.
bool FadeSprite::isVisible() const { return m_sprite && m_sprite->color.a == m_maxAlpha; }
bool FadeSprite::isHidden() const { return m_sprite && m_sprite->color.a == m_minAlpha; }

void FadeSprite::OnStart() {
    m_sprite = GetComponent<SpriteRenderer>();
    if (!m_sprite) {
        Log::Error("{}: no SpriteRenderer to fade", Path());
        return;
    }
    m_sprite->color.a = m_startsVisible ? m_maxAlpha : m_minAlpha;
    if (!m_fadeOnAwake) return;
    if (m_startsVisible)
        StartFadeOut();
    else
        StartFadeIn();
}

void FadeSprite::StartFadeIn() {
    if (m_sprite) Restart(_fade, FadeIn());
}

void FadeSprite::StartFadeOut() {
    if (m_sprite) Restart(_fade, FadeOut());
}

ResumableRoutine FadeSprite::FadeIn() { return Fade(true); }
ResumableRoutine FadeSprite::FadeOut() { return Fade(false); }

ResumableRoutine FadeSprite::Fade(bool in) {
    // A continuous sprite turns round here rather than starting a new routine from inside this one.
    while (m_sprite) {
        if (in) {
            while (m_sprite && m_maxAlpha > m_sprite->color.a) {
                co_await NextFrame();
                // The renderer can go away during the wait, so it is tested again before each use.
                if (m_sprite) m_sprite->color.a += m_fadeSpeed * Time::deltaTime;
            }
            // The last step usually overshoots: from 0 at speed 2 with 0.3 s frames alpha goes
            // 0.6, 1.2, and is then set to 1.
            if (m_sprite) m_sprite->color.a = m_maxAlpha;
        } else {
            while (m_sprite && m_minAlpha < m_sprite->color.a) {
                co_await NextFrame();
                if (m_sprite) m_sprite->color.a -= m_fadeSpeed * Time::deltaTime;
            }
            if (m_sprite) m_sprite->color.a = m_minAlpha;
        }
        if (!m_continuous) co_return;
        in = !in;
    }
}
