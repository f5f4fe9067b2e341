/*
 * Steps the solver and turns its contacts, and the trigger overlaps searched for here, into Begin,
 * Stay and End events. Advance runs the solver, gathers the pairs of this step into lists sorted
 * by PairKey and compares them with the previous lists. The differences wait in _pending until
 * Flush delivers them, outside the solver's step. Destroying a collider queues the Ends of its
 * pairs but leaves the object to a later delivery, so that pointers in events stay readable.
 * Queries search the same solver tree and filter by mask, trigger setting and Active().
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/physics/PhysicsWorldSolver.h"

using namespace PhysicsUnits;

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls `visit(fixture, child)` for every solver shape piece in the tree whose box meets `box`.
template <class Visit>
void VisitTree(const b2World& world, const b2AABB& box, Visit&& visit) {
    // The broad phase calls QueryCallback for each match, and returning true keeps the search
    // going. A collider made of several pieces can be visited several times, so callers must cope
    // with repeats.
    struct Query {
        const b2BroadPhase& tree;
        Visit& visit;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(tree.GetUserData(proxyId));
            visit(proxy->fixture, proxy->childIndex);
            return true;
        }
    };
    const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
    Query query{tree, visit};
    tree.Query(&query, box);
}

b2AABB BoxOf(const b2Shape& shape, const b2Transform& xf, int child) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, child);
    return box;
}
}  // namespace

// ---- the solver side --------------------------------------------------------------------------------

PhysicsWorld::Solver::Solver(PhysicsWorld& owner) : owner(owner), world(ToMetres(Vec2{0, -9.81f})) {
    world.SetContactFilter(this);
    world.SetContactListener(this);
}

// Sensors get no solver contact at all; GatherOverlaps finds trigger pairs instead. Pieces of one
// collider never collide with each other. The answer stands for an existing contact until its
// fixture is refiltered, see SetLayersMeet.
bool PhysicsWorld::Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    PhysicsCollider* ca = ColliderOf(a);
    PhysicsCollider* cb = ColliderOf(b);
    return ca != cb && owner._layers.Meets(ca->Layer(), cb->Layer());
}

// Runs before the solver resolves the contact, so a hit is recorded at its approach speed. For
// fast bodies the solver may call it again within the same step, with velocities already changed;
// GatherContacts therefore uses the first record.
void PhysicsWorld::Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!inStep) return;
    b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    // Only the bodies' linear velocities count; spin at the point of touch is left out.
    approaches.push_back({contact, ToUnits(va - vb)});
}

// ---- lifetime ---------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _solver(std::make_unique<Solver>(*this)) {}

// Each collider and body is in exactly one of its live, dead and free lists, so each is deleted
// once. Colliders go first, so that none outlives the body it points to.
PhysicsWorld::~PhysicsWorld() {
    // The solver frees its own bodies and shapes with its world; ours only hold pointers into it.
    for (PhysicsCollider* c : _colliderList) delete c;
    for (PhysicsCollider* c : _deadColliders) delete c;
    for (PhysicsCollider* c : _freeColliders) delete c;
    for (PhysicsBody* b : _bodyList) delete b;
    for (PhysicsBody* b : _deadBodies) delete b;
    for (PhysicsBody* b : _freeBodies) delete b;
    _solver.reset();
}

bool PhysicsWorld::Locked() const { return _solver->world.IsLocked(); }

PhysicsBody& PhysicsWorld::CreateBody(BodyKind kind, Vec2 position, float degrees) {
    auto* body = new PhysicsBody(*this, kind, position, degrees);
    _bodyList.push_back(body);
    // Keeps room for every live body to die before the next delivery, so DestroyBody need not
    // allocate. The third body finds room for 2, so both lists grow to 6; both, because Deliver
    // swaps them.
    if (const size_t room = _bodyList.size() + _deadBodies.size(); _deadBodies.capacity() < room) {
        _deadBodies.reserve(2 * room);
        _freeBodies.reserve(2 * room);
    }
    return *body;
}

// DestroyCollider takes each collider off body._colliders, which ends the loop. They must go
// before the solver's body, which would free their fixtures with it and leave _fixtures dangling.
// The last pose is stored before that too.
void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    if (!body.IsAlive()) return;
    while (!body._colliders.empty()) DestroyCollider(*body._colliders.back());
    body._previousPosition = body.Position();
    body._previousRotation = body.Rotation();
    _solver->world.DestroyBody(body._body);
    body._body = nullptr;
    std::erase(_bodyList, &body);
    _deadBodies.push_back(&body);
}

PhysicsCollider& PhysicsWorld::CreateCollider(PhysicsBody& body, ColliderShape shape) {
    // Ids rise with each creation, so the lower id is the older collider; pair order and
    // tie-breaks rely on this.
    auto* collider = new PhysicsCollider(body, _nextColliderId++, std::move(shape));
    if (!body.IsAlive()) {
        Log::Fault("physics world", "a collider was added to a destroyed body; it takes no part");
        collider->_alive = false;
        _deadColliders.push_back(collider);
        return *collider;
    }
    body._colliders.push_back(collider);
    _colliderList.push_back(collider);
    // Room for every collider to be destroyed before the next delivery frees them, so that taking
    // one away in play allocates nothing (the two lists trade places at each delivery).
    if (const size_t room = _colliderList.size() + _deadColliders.size(); _deadColliders.capacity() < room) {
        _deadColliders.reserve(2 * room);
        _freeColliders.reserve(2 * room);
    }
    return *collider;
}

// A second call does nothing. The pairs leave the lists here with their Ends queued, so the next
// Diff cannot end them again. The object itself moves to the dead list, and a later Deliver
// deletes it.
void PhysicsWorld::DestroyCollider(PhysicsCollider& collider) {
    if (!collider._alive) return;
    EndPairsOf(collider);
    collider.DestroyFixtures();
    collider._alive = false;
    std::erase(collider._body->_colliders, &collider);
    std::erase(_colliderList, &collider);
    _deadColliders.push_back(&collider);
}

// ---- settings ---------------------------------------------------------------------------------------

Vec2 PhysicsWorld::Gravity() const { return ToUnits(_solver->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!Finite(gravity)) {
        Log::Fault("physics world",
                   fmt::format("refused a non-finite gravity ({}, {})", gravity.x, gravity.y));
        return;
    }
    _solver->world.SetGravity(ToMetres(gravity));
    // The solver does not apply gravity to sleeping bodies, so a resting one would otherwise
    // ignore the change until something woke it.
    for (PhysicsBody* body : _bodyList) body->_body->SetAwake(true);
}

void PhysicsWorld::SetVelocityIterations(int count) { _velocityIterations = std::max(1, count); }
void PhysicsWorld::SetPositionIterations(int count) { _positionIterations = std::max(1, count); }

// The solver keeps its earlier answer for pairs that already have a contact. Refilter makes it ask
// ShouldCollide again and look for pairs it had turned down. Overlaps need no such push, as
// GatherOverlaps checks the layers each step.
void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    _layers.SetMeets(a, b, meet);
    for (PhysicsCollider* c : _colliderList)
        for (b2Fixture* f : c->_fixtures) f->Refilter();
}

bool PhysicsWorld::Meets(const PhysicsCollider& a, const PhysicsCollider& b) const {
    return _layers.Meets(a.Layer(), b.Layer());
}

// ---- stepping ---------------------------------------------------------------------------------------

void PhysicsWorld::Advance(float seconds) {
    if (_inDelivery) {
        Log::Fault("physics world", "a step was asked for while its events were being handled");
        return;
    }
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Fault("physics world", fmt::format("refused a step of {} s", seconds));
        return;
    }
    for (PhysicsBody* body : _bodyList) body->BeforeStep(seconds);
    // Records are looked up by contact address and the first one wins, so a leftover from an
    // earlier step would hide this step's velocity.
    _solver->approaches.clear();
    _solver->inStep = true;
    _solver->world.Step(seconds, _velocityIterations, _positionIterations);
    _solver->inStep = false;
    ++_stepCount;
    for (PhysicsBody* body : _bodyList) body->AfterStep();

    GatherContacts();
    Diff(_contacts, _contactsNow, true);
    GatherOverlaps();
    Diff(_overlaps, _overlapsNow, false);
}

void PhysicsWorld::Flush(PhysicsListener* listener) {
    // Called from inside a handler this does nothing; the running delivery goes on until _pending
    // is empty and so takes in whatever was added.
    if (!_inDelivery) Deliver(listener);
}

// The same key whichever way round the pair is given: ids 7 and 3, or 3 and 7, both give 3 << 32 |
// 7. Sorting by it orders pairs by their older collider, then by the younger.
uint64_t PhysicsWorld::PairKey(const PhysicsCollider& a, const PhysicsCollider& b) {
    uint64_t lo = std::min(a.Id(), b.Id()), hi = std::max(a.Id(), b.Id());
    return lo << 32 | hi;
}

namespace {
// A stable sort that allocates nothing for the few records a step has; many go to the library's.
template <class T, class Less>
void StableSort(std::vector<T>& v, Less less) {
    if (v.size() > 64) {
        std::stable_sort(v.begin(), v.end(), less);
        return;
    }
    // Insertion sort: neighbours swap only when strictly out of order, so equal entries keep their
    // order.
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}
}  // namespace

void PhysicsWorld::GatherContacts() {
    auto& approaches = _solver->approaches;
    // Room for a busy step from the start, so that steady play does not grow them.
    approaches.reserve(64);
    _contactsNow.reserve(64);
    // Stable, so the first record of a contact (its state before any solving this step) comes first.
    StableSort(approaches,
               [](const Solver::Approach& x, const Solver::Approach& y) { return x.contact < y.contact; });

    _contactsNow.clear();
    for (b2Contact* c = _solver->world.GetContactList(); c; c = c->GetNext()) {
        // The solver lists a contact once two enlarged boxes meet, which can be well before the
        // shapes touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        PhysicsCollider* ca = Solver::ColliderOf(c->GetFixtureA());
        PhysicsCollider* cb = Solver::ColliderOf(c->GetFixtureB());
        if (ca->IsTrigger() || cb->IsTrigger()) continue;

        auto found =
            std::lower_bound(approaches.begin(), approaches.end(), c,
                             [](const Solver::Approach& x, const b2Contact* key) { return x.contact < key; });
        Vec2 approach;
        if (found != approaches.end() && found->contact == c) {
            approach = found->relativeVelocity;
        } else {
            // A sleeping pair: the solver did not look at it this step, so nothing moved either.
            approach = ca->Body().Velocity() - cb->Body().Velocity();
        }
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        int count = c->GetManifold()->pointCount;

        // The older collider is always `self`. If A has id 5 and B id 2, self is B: the solver's
        // normal, from A to B, already points at it and is kept, while the approach, A minus B, is
        // negated to become self minus other.
        bool aIsSelf = ca->Id() < cb->Id();
        PairRecord record;
        record.key = PairKey(*ca, *cb);
        record.a = aIsSelf ? ca : cb;
        record.b = aIsSelf ? cb : ca;
        PhysicsContact& contact = record.contact;
        contact.self = record.a;
        contact.other = record.b;
        // The solver's normal points from fixture A to fixture B; ours points at `self`.
        Vec2 normal{manifold.normal.x, manifold.normal.y};
        contact.normal = aIsSelf ? -normal : normal;
        contact.relativeVelocity = aIsSelf ? approach : -approach;
        for (int i = 0; i < count && contact.pointCount < PhysicsContact::kMaxPoints; ++i)
            contact.points[contact.pointCount++] = ToUnits(manifold.points[i]);
        _contactsNow.push_back(record);
    }
    StableSort(_contactsNow, [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
    // A chain or a cut polygon touches with several pieces at once: one pair, all their points.
    size_t out = 0;
    // Packs the list in place. Keys 7, 7, 9 become two records: the second 7 adds its points to
    // the first, whose normal and velocity stay, and 9 moves to index 1. Points past kMaxPoints
    // are dropped.
    for (size_t i = 0; i < _contactsNow.size(); ++i) {
        if (out > 0 && _contactsNow[out - 1].key == _contactsNow[i].key) {
            PhysicsContact& into = _contactsNow[out - 1].contact;
            const PhysicsContact& more = _contactsNow[i].contact;
            for (int p = 0; p < more.pointCount && into.pointCount < PhysicsContact::kMaxPoints; ++p)
                into.points[into.pointCount++] = more.points[p];
        } else {
            _contactsNow[out++] = _contactsNow[i];
        }
    }
    _contactsNow.resize(out);
}

void PhysicsWorld::GatherOverlaps() {
    // Room for a busy step from the start (the two lists trade places each step).
    _overlapsNow.reserve(64);
    _overlapsNow.clear();
    const b2World& world = _solver->world;
    // Two still colliders never meet, so every pair has a moving side and is looked for from there:
    // a level's many still triggers (pickups, zones) then cost nothing until something comes near.
    // Each pair is tested the same whichever side finds it: the trigger's shape first (of two
    // triggers, the older one's).
    for (PhysicsCollider* mover : _colliderList) {
        if (!mover->Active()) continue;
        const b2Body* body = mover->_body->_body;
        // A static body is never the mover. That is why the id test below spares static partners:
        // a still trigger with id 2 and a moving collider with id 5 are found only from the side
        // of 5, and would be lost if the older one had to test.
        if (body->GetType() == b2_staticBody) continue;
        const b2Transform& xf = body->GetTransform();
        for (b2Fixture* fixture : mover->_fixtures) {
            const b2Shape* shape = fixture->GetShape();
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB box = BoxOf(*shape, xf, child);
                VisitTree(world, box, [&](b2Fixture* otherFixture, int otherChild) {
                    PhysicsCollider* other = Solver::ColliderOf(otherFixture);
                    const b2Body* otherBody = otherFixture->GetBody();
                    // Colliders on one body never overlap each other, however their shapes lie.
                    if (other == mover || otherBody == body || !other->Active()) return;
                    if (!mover->IsTrigger() && !other->IsTrigger()) return;
                    // Two moving colliders find each other twice; let the older one test.
                    if (otherBody->GetType() != b2_staticBody && other->Id() < mover->Id()) return;
                    if (!Meets(*mover, *other)) return;
                    // The tree holds boxes grown for motion; the tight box is a cheap first test.
                    const b2Shape* otherShape = otherFixture->GetShape();
                    const b2Transform& otherXf = otherBody->GetTransform();
                    if (!b2TestOverlap(box, BoxOf(*otherShape, otherXf, otherChild))) return;
                    // A solid mover with id 9 and a trigger with id 4 test the trigger first; of
                    // two triggers with ids 4 and 9, 4 goes first, whichever is the mover.
                    const bool moverTests =
                        mover->IsTrigger() && (!other->IsTrigger() || mover->Id() < other->Id());
                    const bool overlap =
                        moverTests ? b2TestOverlap(shape, child, otherShape, otherChild, xf, otherXf)
                                   : b2TestOverlap(otherShape, otherChild, shape, child, otherXf, xf);
                    if (!overlap) return;
                    PairRecord record;
                    record.key = PairKey(*mover, *other);
                    record.a = mover->Id() < other->Id() ? mover : other;
                    record.b = record.a == mover ? other : mover;
                    record.contact.self = record.a;
                    record.contact.other = record.b;
                    _overlapsNow.push_back(record);
                });
            }
        }
    }
    // A pair touching with several pieces was added once for each. Its records are alike, so it
    // does not matter which one std::unique keeps, but equal keys must be neighbours for it to
    // work.
    std::sort(_overlapsNow.begin(), _overlapsNow.end(),
              [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
    _overlapsNow.erase(std::unique(_overlapsNow.begin(), _overlapsNow.end(),
                                   [](const PairRecord& x, const PairRecord& y) { return x.key == y.key; }),
                       _overlapsNow.end());
}

// Walks two lists sorted by key side by side; each must hold a key only once. With 3, 5 before and
// 5, 9 now, 3 is owed an End, 5 a Stay and 9 a Begin, provided 3 and 5 had been reported.
void PhysicsWorld::Diff(std::vector<PairRecord>& previous, std::vector<PairRecord>& current, bool solid) {
    auto owe = [&](ContactPhase phase, const PairRecord& record) {
        Pending pending;
        pending.solid = solid;
        pending.phase = phase;
        pending.key = record.key;
        pending.contact = record.contact;
        if (phase == ContactPhase::End) pending.contact.pointCount = 0;
        _pending.push_back(pending);
    };
    size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
            // A pair whose Begin was never delivered ends silently, so listeners get no End
            // without a Begin.
            if (previous[i].reported) owe(ContactPhase::End, previous[i]);
            ++i;
        } else if (i == previous.size() || current[j].key < previous[i].key) {
            owe(ContactPhase::Begin, current[j]);
            ++j;
        } else {
            // The flag must move to the new record, since the old list is dropped. Until a Begin
            // has been delivered, the pair is owed Begin instead of Stay.
            current[j].reported = previous[i].reported;
            owe(current[j].reported ? ContactPhase::Stay : ContactPhase::Begin, current[j]);
            ++i;
            ++j;
        }
    }
    previous.swap(current);
}

// Needs `pairs` sorted by key, which erasing in EndPairsOf preserves. The pointer holds only until
// the list changes, and a handler can change it.
PhysicsWorld::PairRecord* PhysicsWorld::FindPair(std::vector<PairRecord>& pairs, uint64_t key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const PairRecord& r, uint64_t k) { return r.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
}

// Takes the collider's pairs off both lists and queues an End for those already reported. With the
// record gone, a Begin or Stay still waiting for the pair finds nothing in Deliver and is dropped.
void PhysicsWorld::EndPairsOf(PhysicsCollider& collider) {
    for (int solid = 0; solid < 2; ++solid) {
        std::vector<PairRecord>& pairs = solid ? _contacts : _overlaps;
        std::erase_if(pairs, [&](const PairRecord& record) {
            if (record.a != &collider && record.b != &collider) return false;
            if (record.reported) {
                Pending pending;
                pending.solid = solid != 0;
                pending.phase = ContactPhase::End;
                pending.key = record.key;
                pending.contact = record.contact;
                pending.contact.pointCount = 0;
                _pending.push_back(pending);
            }
            return true;
        });
    }
}

void PhysicsWorld::Deliver(PhysicsListener* listener) {
    // What died before the last delivery has had its Ends told and read by now.
    for (PhysicsCollider* c : _freeColliders) delete c;
    _freeColliders.clear();
    for (PhysicsBody* b : _freeBodies) delete b;
    _freeBodies.clear();
    _inDelivery = true;
    // Handlers may destroy colliders and so queue further Ends; these are told in the next round
    // of this same delivery.
    while (!_pending.empty()) {
        // Handlers add to _pending, so the events being walked must sit in another list, or growth
        // would invalidate the loop.
        _delivering.swap(_pending);
        _pending.clear();
        for (const Pending& event : _delivering) {
            if (event.phase != ContactPhase::End) {
                // Gone since the pass (switched off or destroyed by an earlier handler): nothing to say.
                PairRecord* record = FindPair(event.solid ? _contacts : _overlaps, event.key);
                if (!record) continue;
                // Set before the handler runs: if the handler destroys the collider, EndPairsOf
                // sees that the pair was reported and owes its End.
                if (event.phase == ContactPhase::Begin) record->reported = true;
            }
            // Without a listener the events are still used up, and Begins count as reported.
            if (!listener) continue;
            if (event.solid) {
                listener->OnContact(event.phase, event.contact);
            } else {
                listener->OnOverlap(event.phase, PhysicsOverlap{event.contact.self, event.contact.other});
            }
        }
        _delivering.clear();
    }
    _inDelivery = false;
    // Everything destroyed up to now, by handlers too, waits in the free lists until the next
    // Deliver, so pointers just handed out stay readable. The emptied free lists take over as the
    // dead lists and keep their capacity.
    _freeColliders.swap(_deadColliders);
    _freeBodies.swap(_deadBodies);
}

// ---- queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::QueryAccepts(const PhysicsCollider& collider, uint32_t mask) const {
    return collider.Active() && (mask & (1u << collider.Layer())) != 0 &&
           (_queriesHitTriggers || !collider.IsTrigger());
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t mask) const {
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance)) {
        Log::Fault("physics world", "refused a ray cast with a non-finite origin, direction or length");
        return std::nullopt;
    }
    float length = glm::length(direction);
    // Returning here for a zero direction also keeps the division below from dividing by zero.
    if (length <= 0 || distance <= 0) return std::nullopt;
    Vec2 unit = direction / length;

    struct Nearest : b2RayCastCallback {
        const PhysicsWorld& world;
        uint32_t mask;
        std::optional<RayHit> hit;
        // Hit fractions lie between 0 and 1, so the first accepted hit always beats this.
        float fraction = 2;
        Nearest(const PhysicsWorld& w, uint32_t m) : world(w), mask(m) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float f) override {
            PhysicsCollider* collider = Solver::ColliderOf(fixture);
            // The return value steers the solver: -1 ignores this fixture and leaves the ray
            // whole, while f cuts the ray at the hit, so only nearer fixtures matter afterwards.
            // Hits need not arrive in order of distance.
            if (!world.QueryAccepts(*collider, mask)) return -1;  // look past it
            if (f < fraction) {
                fraction = f;
                hit = RayHit{collider, ToUnits(point), Vec2{normal.x, normal.y}, 0};
            }
            return f;
        }
    } nearest(*this, mask);
    b2Vec2 from = ToMetres(origin), to = ToMetres(origin + unit * distance);
    // The solver cannot cast a ray without length. The limit applies to the squared length in
    // metres, so a ray under about 0.0035 units counts as no ray.
    if (b2DistanceSquared(from, to) <= b2_epsilon) return std::nullopt;
    _solver->world.RayCast(&nearest, from, to);
    // The fraction is the same in metres and in units: 0.2 of a 50-unit ray is 10 units.
    if (nearest.hit) nearest.hit->distance = nearest.fraction * distance;
    return nearest.hit;
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::span<PhysicsCollider*> out,
                                uint32_t mask) const {
    if (!Finite(center) || !std::isfinite(radius)) {
        Log::Fault("physics world", "refused a circle query with a non-finite centre or radius");
        return 0;
    }
    if (radius < 0) return 0;
    b2CircleShape circle;
    circle.m_p.SetZero();
    // A radius of 0 is allowed and becomes a tiny circle of 0.0001 units.
    circle.m_radius = std::max(ToMetres(radius), 1e-5f);
    b2Transform at(ToMetres(center), b2Rot(0));
    _found.clear();
    VisitTree(_solver->world, BoxOf(circle, at, 0), [&](b2Fixture* fixture, int child) {
        PhysicsCollider* collider = Solver::ColliderOf(fixture);
        if (!QueryAccepts(*collider, mask)) return;
        if (std::find(_found.begin(), _found.end(), collider) != _found.end()) return;
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), child, at, fixture->GetBody()->GetTransform()))
            _found.push_back(collider);
    });
    std::sort(_found.begin(), _found.end(),
              [](const PhysicsCollider* x, const PhysicsCollider* y) { return x->Id() < y->Id(); });
    // Sorted before cutting, so a short `out` gets the oldest colliders, whatever order the tree
    // gave. The count is what was written, not all that was found.
    int count = static_cast<int>(std::min(_found.size(), out.size()));
    std::copy_n(_found.begin(), count, out.begin());
    return count;
}

int PhysicsWorld::OverlapPoint(Vec2 point, std::span<PhysicsCollider*> out, uint32_t mask) const {
    if (!Finite(point)) {
        Log::Fault("physics world", "refused a point query at a non-finite point");
        return 0;
    }
    b2Vec2 p = ToMetres(point);
    b2AABB box;
    // The tree is searched by box, so the point gets a tiny one; TestPoint below then decides with
    // the exact point.
    box.lowerBound = p - b2Vec2(1e-5f, 1e-5f);
    box.upperBound = p + b2Vec2(1e-5f, 1e-5f);
    _found.clear();
    VisitTree(_solver->world, box, [&](b2Fixture* fixture, int) {
        PhysicsCollider* collider = Solver::ColliderOf(fixture);
        if (!QueryAccepts(*collider, mask)) return;
        if (std::find(_found.begin(), _found.end(), collider) != _found.end()) return;
        if (fixture->TestPoint(p)) _found.push_back(collider);
    });
    std::sort(_found.begin(), _found.end(),
              [](const PhysicsCollider* x, const PhysicsCollider* y) { return x->Id() < y->Id(); });
    int count = static_cast<int>(std::min(_found.size(), out.size()));
    std::copy_n(_found.begin(), count, out.begin());
    return count;
}

PhysicsCollider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) const {
    PhysicsCollider* first = nullptr;
    // With room for one result this gives the lowest id, so the oldest collider wins where several
    // lie on the point.
    return OverlapPoint(point, std::span<PhysicsCollider*>(&first, 1), mask) ? first : nullptr;
}
