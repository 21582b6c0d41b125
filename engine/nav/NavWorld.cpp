/*
 * Voxelises level triangles into one Detour mesh and walks the registered agents over it, in a
 * space where y is up. A bake throws the old mesh away, builds the new one and places each agent
 * on it again; without a mesh the agents wait unplaced. On each fixed step, object positions are
 * read first, then the agents are steered, kept clear of each other and written back, each stage
 * finishing for the whole list before the next begins. What passes between the stages lives in
 * each agent's AgentData: dvel is the wish, nvel the avoiding velocity, vel the real one and npos
 * the position before it is fitted to the mesh.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::nav {

namespace {

// The one holder behind get(), existing() and shutdown(); it is empty until the first get() and
// again after shutdown.
std::unique_ptr<NavWorld>& instance() {
    static std::unique_ptr<NavWorld> w;
    return w;
}

// The bake puts this flag on walkable polygons and filter_ asks for it, so a polygon without it is
// invisible to queries.
constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxNeighbours = 6;
constexpr int kSeparationPasses = 4;

float dist2D(const float* a, const float* b) {
    float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}

// The outline of points in the x-z plane (Detour space), counter-clockwise as Recast wants it.
std::vector<float> hull2D(std::vector<Vec3> pts) {
    // Monotone chain: sorted by x, then z, the points give the lower side going forward and the
    // upper side going back. Needs at least one point, since the second loop starts at size minus
    // one.
    std::sort(pts.begin(), pts.end(), [](const Vec3& a, const Vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Twice the signed area of the triangle o, a, b. Zero or less means no left turn, so the
    // middle point is dropped, and duplicates and points along an edge go with it.
    auto cross = [](const Vec3& o, const Vec3& a, const Vec3& b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    std::vector<Vec3> h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // t keeps the finished lower side from being popped while the upper side is built on top of
    // it.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The walk ends on its starting point, so the last entry is a repeat. Points all on one line
    // leave two entries, which bake then skips as too few.
    h.resize(k > 1 ? k - 1 : k);
    std::vector<float> out;
    for (const Vec3& p : h) out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

}  // namespace

struct NavHooks {
    static void install() {
        // The hooks outlive the world, so they go in once even if get() makes a new world after a
        // shutdown. They look it up through existing(), so a step does not create one.
        static bool installed = false;
        if (installed) return;
        installed = true;
        // Before the physics step, so that bodies see where the agents went.
        Engine::addHook(Phase::FixedStep, [] {
            if (NavWorld* w = NavWorld::existing()) w->step(Time::fixedDeltaTime);
        }, -10);
        Engine::addHook(Phase::Shutdown, [] { NavWorld::shutdown(); });
    }
};

NavWorld& NavWorld::get() {
    auto& w = instance();
    if (!w) {
        NavHooks::install();
        w.reset(new NavWorld());
    }
    return *w;
}

NavWorld* NavWorld::existing() { return instance().get(); }

void NavWorld::shutdown() { instance().reset(); }

NavWorld::NavWorld() {
    // Room for kMaxNeighbours circles, which is why avoid() hands over no more than that.
    avoidance_ = dtAllocObstacleAvoidanceQuery();
    avoidance_->init(kMaxNeighbours, 8);
    // Detour's crowd defaults for good quality avoidance.
    params_.velBias = 0.5f;
    params_.weightDesVel = 2.0f;
    params_.weightCurVel = 0.75f;
    params_.weightSide = 0.75f;
    params_.weightToi = 2.5f;
    params_.horizTime = 2.5f;
    params_.gridSize = 33;
    params_.adaptiveDivs = 7;
    params_.adaptiveRings = 2;
    params_.adaptiveDepth = 5;
    filter_.setIncludeFlags(kWalkFlag);
}

// The agents' data can outlive the world. With registered left true, add() on a later world would
// return early and the agent would stay out of its list.
NavWorld::~NavWorld() {
    for (NavMeshAgent* a : agents_) {
        data(a).registered = false;
        data(a).placed = false;
    }
    clear();
    dtFreeObstacleAvoidanceQuery(avoidance_);
}

// Frees the query before the mesh it points into. An agent under way has its path turned into a
// wanted destination, so the next successful place() plans it again; this must be read before
// hasPath is cleared.
void NavWorld::clear() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    owner_.reset();
    for (NavMeshAgent* a : agents_) {
        AgentData& d = data(a);
        if (d.hasPath) d.wantsDestination = true;
        d.placed = false;
        d.hasPath = false;
    }
}

// Depends on plane_, so bake sets that before converting anything. With XY, world (1, 2, 3)
// becomes (1, -3, 2), and toWorld turns it back.
void NavWorld::toNav(Vec3 w, float* out) const {
    if (plane_ == NavMeshPlane::XY) {
        out[0] = w.x;
        out[1] = -w.z;
        out[2] = w.y;
    } else {
        out[0] = w.x;
        out[1] = w.y;
        out[2] = w.z;
    }
}

Vec3 NavWorld::toWorld(const float* d) const {
    return plane_ == NavMeshPlane::XY ? Vec3{d[0], d[2], -d[1]} : Vec3{d[0], d[1], d[2]};
}

// Both mappings only swap and negate axes, with no offset, so a direction converts just as a point
// does.
Vec3 NavWorld::dirToWorld(const float* d) const { return toWorld(d); }

// ---- the bake --------------------------------------------------------------------------------

bool NavWorld::bake(const BakeInput& in, const BakeSettings& s, NavMeshSurface* owner) {
    // The old mesh goes first, so a failed bake leaves no mesh at all rather than the earlier one.
    clear();
    plane_ = s.plane;
    int nv = static_cast<int>(in.vertices.size());
    int nt = static_cast<int>(in.triangles.size() / 3);
    std::vector<float> verts(static_cast<size_t>(nv) * 3);
    for (int i = 0; i < nv; ++i) toNav(in.vertices[static_cast<size_t>(i)], &verts[static_cast<size_t>(i) * 3]);
    std::vector<unsigned char> areas(static_cast<size_t>(nt));
    for (int i = 0; i < nt; ++i) areas[static_cast<size_t>(i)] = in.walkable[static_cast<size_t>(i)] ? RC_WALKABLE_AREA : RC_NULL_AREA;
    rcContext ctx(false);
    // Can only take walkability away: a triangle steeper than maxSlope loses it, and one marked
    // unwalkable by the caller stays so.
    if (nt > 0) rcClearUnwalkableTriangles(&ctx, s.maxSlope, verts.data(), nv, in.triangles.data(), nt, areas.data());
    // Also true for an empty list, so the bounds below are not computed without vertices.
    if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a == RC_WALKABLE_AREA; })) {
        Log::warning("NavMeshSurface: nothing walkable to bake");
        return false;
    }

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), nv, bmin, bmax);
    // A radius of 0.5 gives cells of about 0.167; a radius of 3 would give 1 and is held to 0.3.
    float cs = s.cellSize > 0 ? s.cellSize : std::clamp(s.radius / 3, 0.02f, 0.3f);
    int w = 0, h = 0;
    rcCalcGridSize(bmin, bmax, cs, &w, &h);
    // Keeps the grid within 1.44 million cells, coarsening even a cell size that was set by hand.
    // A 400 by 400 map at 0.167 starts at 2400 by 2400 and needs four rounds, ending near 0.41.
    while (static_cast<long>(w) * h > 1200L * 1200L) {
        cs *= 1.25f;
        rcCalcGridSize(bmin, bmax, cs, &w, &h);
    }
    float ch = std::max(cs * 0.5f, 0.01f);
    // Rasterizing clips to these bounds, and a flat floor alone would have no height, so room is
    // added below and above.
    bmin[1] -= ch * 2;
    bmax[1] += s.height + ch * 2;
    // Height and radius round up and climb rounds down, so voxel rounding errs towards caution.
    // With cs 0.2 and ch 0.1, height 2 is 20 voxels, climb 0.4 is 4 and radius 0.5 is 3 cells.
    // Recast needs a height of at least 3.
    int walkableHeight = std::max(3, static_cast<int>(std::ceil(s.height / ch)));
    int walkableClimb = static_cast<int>(std::floor(s.climb / ch));
    int walkableRadius = std::clamp(static_cast<int>(std::ceil(s.radius / cs)), 0, 254);

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // From here to the cleanup call failures travel through ok, not through an early return, so
    // the five objects are freed on each path.
    auto cleanup = [&] {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    };
    bool ok = rcCreateHeightfield(&ctx, *hf, w, h, bmin, bmax, cs, ch) &&
              rcRasterizeTriangles(&ctx, verts.data(), nv, in.triangles.data(), areas.data(), nt, *hf, walkableClimb);
    if (ok) {
        // Order matters. The first filter makes low steps such as kerbs walkable again, then the
        // other two remove spans beside drops and spans without headroom. All three must run
        // before the compact field is built from the result.
        rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf);
    }
    if (ok) {
        // Obstacles are cut out before the erosion, so that agents keep their radius off them.
        for (const auto& o : in.obstacles) {
            if (o.corners.size() < 3) continue;
            std::vector<Vec3> pts;
            float lo = 1e30f, hi = -1e30f;
            for (const Vec3& c : o.corners) {
                float p[3];
                toNav(c, p);
                pts.push_back({p[0], p[1], p[2]});
                lo = std::min(lo, p[1]);
                hi = std::max(hi, p[1]);
            }
            std::vector<float> poly = hull2D(pts);
            // Fewer than three hull points (nine floats): seen from above, the obstacle is a line
            // or a point and covers no area.
            if (poly.size() < 9) continue;
            // The cut reaches past the obstacle, so that floor slightly below its base is removed
            // too. From 0 to 1 with climb 0.4 and height 2, it covers -0.4 to 3.
            rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), lo - std::max(s.climb, ch * 2),
                                 hi + std::max(s.height, ch * 2), RC_NULL_AREA, *chf);
        }
        // Each stage reads what the one before wrote, and the first failure stops the chain.
        // Isolated regions under 64 cells are dropped and those under 400 are merged where
        // possible. Outline edges are at most 12 units long, so 48 cells at cs 0.25.
        ok = rcErodeWalkableArea(&ctx, walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, 0, 8 * 8, 20 * 20) &&
             rcBuildContours(&ctx, *chf, 1.3f, static_cast<int>(12 / cs), *cset) &&
             rcBuildPolyMesh(&ctx, *cset, DT_VERTS_PER_POLYGON, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6, ch, *dmesh);
    }
    // Detour indexes vertices with 16 bits, and 0xffff is taken as the empty mark.
    if (ok && (pmesh->npolys == 0 || pmesh->nverts >= 0xffff)) ok = false;
    unsigned char* navData = nullptr;
    int navSize = 0;
    if (ok) {
        for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        dtNavMeshCreateParams p{};
        p.verts = pmesh->verts;
        p.vertCount = pmesh->nverts;
        p.polys = pmesh->polys;
        p.polyAreas = pmesh->areas;
        p.polyFlags = pmesh->flags;
        p.polyCount = pmesh->npolys;
        p.nvp = pmesh->nvp;
        p.detailMeshes = dmesh->meshes;
        p.detailVerts = dmesh->verts;
        p.detailVertsCount = dmesh->nverts;
        p.detailTris = dmesh->tris;
        p.detailTriCount = dmesh->ntris;
        p.walkableHeight = s.height;
        p.walkableRadius = s.radius;
        p.walkableClimb = s.climb;
        rcVcopy(p.bmin, pmesh->bmin);
        rcVcopy(p.bmax, pmesh->bmax);
        p.cs = cs;
        p.ch = ch;
        p.buildBvTree = true;
        ok = dtCreateNavMeshData(&p, &navData, &navSize);
    }
    // Not earlier: p points into pmesh and dmesh until the tile data has been made from them.
    cleanup();
    if (ok) {
        mesh_ = dtAllocNavMesh();
        // On success the mesh owns navData and frees it with itself; on failure it is still ours
        // to free.
        if (dtStatusFailed(mesh_->init(navData, navSize, DT_TILE_FREE_DATA))) {
            dtFree(navData);
            ok = false;
        } else {
            // 2048 search nodes; a search that runs out of them yields a partial path, which
            // plan() accepts.
            query_ = dtAllocNavMeshQuery();
            ok = dtStatusSucceed(query_->init(mesh_, 2048));
        }
    }
    if (!ok) {
        // Also removes a mesh whose query failed, so hasMesh() is false after any failed bake.
        clear();
        Log::warning("NavMeshSurface: the navigation mesh could not be built");
        return false;
    }
    owner_ = Ref<NavMeshSurface>(owner);
    for (NavMeshAgent* a : agents_) place(a, a->transform()->position());
    return true;
}

// ---- agents ----------------------------------------------------------------------------------

void NavWorld::add(NavMeshAgent* a) {
    // Adding twice is harmless. Placing may fail here, for instance before the first bake;
    // syncTransforms tries again on each step.
    AgentData& d = data(a);
    if (d.registered) return;
    d.registered = true;
    d.placed = false;
    agents_.push_back(a);
    place(a, a->transform()->position());
}

void NavWorld::remove(NavMeshAgent* a) {
    AgentData& d = data(a);
    if (!d.registered) return;
    d.registered = false;
    d.placed = false;
    // Erasing keeps the others in registration order, which the step and the tie-break in
    // separate() rely on.
    agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
}

bool NavWorld::nearest(const float* p, const float* ext, dtPolyRef& ref, float* out) const {
    if (!query_) return false;
    ref = 0;
    // Detour reports success even when the box holds no polygon, leaving ref at 0, so both are
    // checked.
    return dtStatusSucceed(query_->findNearestPoly(p, ext, &filter_, &ref, out)) && ref != 0;
}

bool NavWorld::place(NavMeshAgent* a, Vec3 world) {
    AgentData& d = data(a);
    float p[3], q[3];
    toNav(world, p);
    // An agent may start somewhat off the mesh: radius 0.5 searches 2 units to each side, radius 1
    // searches 4.
    float reach = std::max(2.0f, a->radius * 4);
    float ext[3] = {reach, std::max(4.0f, a->height * 2), reach};
    dtPolyRef ref;
    if (!nearest(p, ext, ref, q)) {
        d.placed = false;
        return false;
    }
    // The corridor shrinks to the one polygon underfoot, so any earlier path is gone. A caller
    // that wants to go on must plan again, as syncTransforms does.
    d.corridor.reset(ref, q);
    d.placed = true;
    d.hasPath = false;
    d.ncorners = 0;
    d.remaining = 0;
    dtVset(d.vel, 0, 0, 0);
    dtVset(d.dvel, 0, 0, 0);
    d.written = false;  // the next step moves the object there
    d.placedFrom = world;
    if (d.wantsDestination) {
        // Cleared before planning, so a destination that can't be planned is tried once, not on
        // each placement.
        d.wantsDestination = false;
        plan(a);
    }
    return true;
}

// Finds a way from the agent's place in its corridor to the polygon nearest the destination. Needs
// a placed agent; on failure hasPath is false and the agent no longer steers.
bool NavWorld::plan(NavMeshAgent* a) {
    AgentData& d = data(a);
    if (!d.placed) return false;
    float t[3], end[3];
    toNav(d.destination, t);
    float reach = std::max(2.0f, a->radius * 4);
    float ext[3] = {reach, std::max(4.0f, a->height * 2), reach};
    dtPolyRef endRef;
    if (!nearest(t, ext, endRef, end)) {
        d.hasPath = false;
        return false;
    }
    dtPolyRef path[kMaxPath];
    int n = 0;
    query_->findPath(d.corridor.getFirstPoly(), endRef, d.corridor.getPos(), end, &filter_, path, &n, kMaxPath);
    if (n == 0) {
        d.hasPath = false;
        return false;
    }
    // The path stops short when the goal can't be reached or lies beyond kMaxPath polygons. The
    // target then moves onto the last polygon, so the agent walks there and counts as arrived.
    if (path[n - 1] != endRef) query_->closestPointOnPoly(path[n - 1], end, end, nullptr);  // as near as it gets
    d.corridor.setCorridor(end, path, n);
    d.hasPath = true;
    updateCorners(a);
    return true;
}

bool NavWorld::sample(Vec3 world, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Written this way round so that NaN is refused along with zero and negative distances.
    if (!query_ || !(maxDistance > 0)) return false;
    float p[3], q[3];
    toNav(world, p);
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    if (!nearest(p, ext, ref, q)) return false;
    float dist = dtVdist(p, q);
    // The search box reaches further at its corners than maxDistance: with 1, a point 0.8 away on
    // two axes is 1.13 off and is refused.
    if (dist > maxDistance) return false;
    hit.position = toWorld(q);
    hit.distance = dist;
    hit.hit = true;
    return true;
}

void NavWorld::updateCorners(NavMeshAgent* a) {
    AgentData& d = data(a);
    // Corners already reached are dropped by Detour, so zero corners means the agent is at the end
    // of its path.
    d.ncorners = d.corridor.findCorners(d.corners, d.cornerFlags, d.cornerPolys, kMaxCorners, query_, &filter_);
    float sum = 0;
    const float* prev = d.corridor.getPos();
    for (int i = 0; i < d.ncorners; ++i) {
        sum += dtVdist(prev, &d.corners[i * 3]);
        prev = &d.corners[i * 3];
    }
    // Corners past the first few are not known: the straight line to the target stands in.
    if (d.ncorners > 0 && !(d.cornerFlags[d.ncorners - 1] & DT_STRAIGHTPATH_END))
        sum += dtVdist(prev, d.corridor.getTarget());
    d.remaining = sum;
}

void NavWorld::syncTransforms() {
    for (NavMeshAgent* a : agents_) {
        AgentData& d = data(a);
        Vec3 at = a->transform()->position();
        if (!d.placed) {
            // Agents that found no mesh nearby are tried again each step, so one moved onto it
            // later joins in.
            if (mesh_) place(a, at);
            continue;
        }
        // Here the object is moved by someone else, so its position says nothing about where the
        // agent should be.
        if (!a->updatePosition) continue;
        // Before its first step the object may still be put somewhere else by its builder.
        Vec3 ref = d.written ? d.lastWritten : d.placedFrom;
        float p[3], q[3];
        toNav(at, p);
        toNav(ref, q);
        // Moved by hand (on the map, not just along its up): place it again and go on.
        if (std::fabs(p[0] - q[0]) > 1e-5f || std::fabs(p[2] - q[2]) > 1e-5f) {
            // place() drops the path, so whether there was one must be noted first; the
            // destination itself is kept.
            bool had = d.hasPath;
            place(a, at);
            if (had) {
                d.wantsDestination = false;
                plan(a);
            }
        }
    }
}

// Sets dvel, the velocity wanted towards the next corner, and cap, the top speed for this step. A
// cap of -1 means no limit, so a stopped agent slows at its own acceleration, while 0 halts it at
// once.
void NavWorld::steer(NavMeshAgent* a, float dt) {
    AgentData& d = data(a);
    dtVset(d.dvel, 0, 0, 0);
    d.cap = -1;
    if (!d.placed || !d.hasPath) return;
    updateCorners(a);
    if (d.ncorners > 0) {
        const float* next = &d.corners[std::min(1, d.ncorners - 1) * 3];
        // Looks for a straight way to the second corner, if there is one, and shortens the
        // corridor. That can change the corners, so they are read again.
        d.corridor.optimizePathVisibility(next, a->radius * 30, query_, &filter_);
        updateCorners(a);
    }
    if (d.ncorners == 0) {
        d.cap = 0;  // at the end of the path
        return;
    }
    if (a->isStopped) return;
    bool endInSight = (d.cornerFlags[d.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    float left = d.remaining - std::max(0.0f, a->stoppingDistance);
    // With 0.05 left and a step of 0.02, the cap is 2.5 units per second.
    if (endInSight) d.cap = std::max(0.0f, left) / dt;  // never past the end in one step
    if (endInSight && left <= 1e-4f) return;            // arrived
    const float* pos = d.corridor.getPos();
    float dir[3];
    dtVsub(dir, &d.corners[0], pos);
    dir[1] = 0;
    float len = dtVlen(dir);
    if (len < 1e-6f) return;
    float want = std::max(0.0f, a->speed);
    if (endInSight) {
        // The highest speed from which the agent can still stop in the distance left: acceleration
        // 8 and 0.25 left give 2.
        if (a->autoBraking && a->acceleration > 0) want = std::min(want, std::sqrt(2 * a->acceleration * left));
        want = std::min(want, d.cap);
    }
    dtVscale(d.dvel, dir, want / len);
}

void NavWorld::avoid(NavMeshAgent* a) {
    AgentData& d = data(a);
    // Without neighbours the wish stands as it is; otherwise sampling overwrites it.
    dtVcopy(d.nvel, d.dvel);
    if (!d.placed) return;
    const float* pos = d.corridor.getPos();
    // Far enough to see what could be met within the horizon: radius 0.5 and speed 3.5 look 9.25
    // ahead, more than twelve radii.
    float range = std::max(a->radius * 12, a->radius + a->speed * params_.horizTime);
    struct Near {
        float dist;
        NavMeshAgent* agent;
    };
    Near near[kMaxNeighbours];
    int nn = 0;
    for (NavMeshAgent* b : agents_) {
        const AgentData& e = data(b);
        if (b == a || !e.placed) continue;
        if (b->avoidancePriority > a->avoidancePriority) continue;  // less important: it goes round
        float dist = dist2D(pos, e.corridor.getPos()) - b->radius;
        if (dist > range) continue;
        // Keep the nearest few, nearest first.
        int at = nn < kMaxNeighbours ? nn++ : kMaxNeighbours;
        // When the list is full, a nearer agent replaces the last entry and moves up: 2.5 put into
        // 1, 2, 3, 4, 5, 6 gives 1, 2, 2.5, 3, 4, 5.
        if (at == kMaxNeighbours && dist >= near[kMaxNeighbours - 1].dist) continue;
        if (at == kMaxNeighbours) at = kMaxNeighbours - 1;
        while (at > 0 && near[at - 1].dist > dist) {
            near[at] = near[at - 1];
            --at;
        }
        near[at] = {dist, b};
    }
    if (nn == 0) return;
    avoidance_->reset();
    for (int i = 0; i < nn; ++i) {
        const AgentData& e = data(near[i].agent);
        avoidance_->addCircle(e.corridor.getPos(), near[i].agent->radius, e.vel, e.dvel);
    }
    avoidance_->sampleVelocityAdaptive(pos, a->radius, std::max(0.0f, a->speed), d.vel, d.dvel, d.nvel, &params_);
}

// Pushes are first summed from the same positions and then applied together, so list order doesn't
// favour anyone. Clearing one overlap can make another, hence several passes.
void NavWorld::separate() {
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        for (NavMeshAgent* a : agents_) {
            AgentData& d = data(a);
            dtVset(d.disp, 0, 0, 0);
            if (!d.placed) continue;
            for (NavMeshAgent* b : agents_) {
                const AgentData& e = data(b);
                if (b == a || !e.placed) continue;
                // The more important (lower number) stays; equals share the push.
                float share = a->avoidancePriority < b->avoidancePriority ? 0.0f
                              : a->avoidancePriority > b->avoidancePriority ? 1.0f
                                                                            : 0.5f;
                if (share == 0) continue;
                float diff[3];
                dtVsub(diff, d.npos, e.npos);
                diff[1] = 0;
                float r = a->radius + b->radius;
                float dist2 = dtVlenSqr(diff);
                if (dist2 >= r * r) continue;
                float dist = std::sqrt(dist2);
                if (dist < 1e-4f) {
                    // On top of each other: part along x, the earlier agent to the left.
                    bool first = std::find(agents_.begin(), agents_.end(), a) < std::find(agents_.begin(), agents_.end(), b);
                    // A unit direction with dist 1 and dist2 0 makes the overlap the full sum of
                    // the radii.
                    dtVset(diff, first ? -1.0f : 1.0f, 0, 0);
                    dist = 1;
                    dist2 = 0;
                }
                float pen = r - std::sqrt(dist2);
                // Dividing by dist makes diff a unit vector. Two equals of radius 0.5 at 0.8 apart
                // overlap by 0.2 and move 0.1 each.
                dtVmad(d.disp, d.disp, diff, pen * share / dist);
            }
        }
        for (NavMeshAgent* a : agents_) {
            AgentData& d = data(a);
            if (d.placed) dtVadd(d.npos, d.npos, d.disp);
        }
    }
}

void NavWorld::finish(NavMeshAgent* a, float dt) {
    AgentData& d = data(a);
    if (!d.placed) return;
    // npos may lie off the mesh after the pushes; the corridor slides towards it and stops at
    // edges, so getPos() is the true position from here on.
    d.corridor.movePosition(d.npos, query_, &filter_);
    if (d.hasPath) updateCorners(a);
    Transform* t = a->transform();
    if (a->updateRotation) {
        Vec3 v = dirToWorld(d.vel);
        // An agent that is all but still keeps its facing, as its direction would be noise.
        if (v.length() > 1e-3f) {
            Quat want = plane_ == NavMeshPlane::XZ ? Quat::lookRotation(Vec3{v.x, 0, v.z})
                                                   : Quat::angleAxis(std::atan2(-v.x, v.y) * kRad2Deg, {0, 0, 1});
            Quat have = t->rotation();
            // q and -q are the same turn, so the sign is dropped, and rounding above 1 would make
            // acos return NaN.
            float angle = 2 * std::acos(std::min(1.0f, std::fabs(Quat::dot(have, want)))) * kRad2Deg;
            float step = a->angularSpeed * dt;
            // At 120 degrees per second and a step of 0.02 this turns 2.4 degrees at most.
            t->setRotation(angle <= step || angle < 1e-4f ? want : Quat::slerp(have, want, step / angle));
        }
    }
    if (a->updatePosition) writePosition(a);
}

void NavWorld::writePosition(NavMeshAgent* a) {
    AgentData& d = data(a);
    if (!a->updatePosition || !d.placed) return;
    Transform* t = a->transform();
    Vec3 w = toWorld(d.corridor.getPos());
    // Without updateUpAxis the object keeps its own height or depth, and only its place on the map
    // follows the agent.
    if (!a->updateUpAxis) (plane_ == NavMeshPlane::XZ ? w.y : w.z) = upCoordinate(t->position());
    t->setPosition(w);
    // Read back rather than taken from w, so that rounding in the transform is not mistaken for a
    // move by hand.
    d.lastWritten = t->position();
    d.written = true;
}

void NavWorld::step(float dt) {
    // Refuses a nested call, and a dt of zero, by which steer() would divide.
    if (stepping_ || agents_.empty() || dt <= 0) return;
    stepping_ = true;
    syncTransforms();
    if (mesh_) {
        // Separate loops, so that avoid() sees everyone's wish for this step and everyone's
        // velocity from the last one.
        for (NavMeshAgent* a : agents_) steer(a, dt);
        for (NavMeshAgent* a : agents_) avoid(a);
        for (NavMeshAgent* a : agents_) {
            AgentData& d = data(a);
            if (!d.placed) continue;
            float dv[3];
            dtVsub(dv, d.nvel, d.vel);
            dv[1] = 0;
            float len = dtVlen(dv), most = std::max(0.0f, a->acceleration) * dt;
            // With acceleration 8 and a step of 0.02, velocity changes by at most 0.16.
            if (len > most) dtVscale(dv, dv, most / len);
            dtVadd(d.vel, d.vel, dv);
            d.vel[1] = 0;
            // Applied after the acceleration limit and stronger than it: the agent must not
            // overshoot the end even if it has to brake harder.
            if (d.cap >= 0 && dtVlen(d.vel) > d.cap) {
                float l = dtVlen(d.vel);
                dtVscale(d.vel, d.vel, l > 0 ? d.cap / l : 0);
            }
            dtVmad(d.npos, d.corridor.getPos(), d.vel, dt);
        }
        separate();
        for (NavMeshAgent* a : agents_) finish(a, dt);
    }
    stepping_ = false;
}

}  // namespace engine::nav
