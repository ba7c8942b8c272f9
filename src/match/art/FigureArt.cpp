/*
 * Builds the footballer's body from tubes, boxes and ellipsoids placed at the skeleton's bones,
 * and makes the kit material that colours it. The two meet in the region code: a vertex stores
 * which part of the kit it belongs to, not a colour, so one shared mesh serves every kit and the
 * colours and number come from the player's material. Each part hangs on one bone by its index,
 * and the mesh is laid out in the rest pose.
 */
#include "match/art/FigureArt.h"

#include "match/art/FigureSkeleton.h"
#include "match/art/MeshBuilder.h"

#include <array>
#include <string>

namespace art {

namespace {

// Divided by 255 so that the code survives an eight-bit channel whole: Boots is 5 / 255.
Color region(KitRegion r) { return {static_cast<float>(static_cast<int>(r)) / 255.0f, 0, 0, 1}; }

render::MeshPtr buildFigure() {
    const FigureSkeleton& s = FigureSkeleton::Standard();
    const std::vector<render::Matrix4x4> bind = s.Pose({}, render::Matrix4x4::identity());
    // Reads a bone's place from the translation column of its rest matrix. The name has to be one
    // the skeleton knows, since the index is used as it comes.
    auto at = [&](const char* name) {
        const render::Matrix4x4& m = bind[static_cast<std::size_t>(s.Find(name))];
        return Vector3(m(0, 3), m(1, 3), m(2, 3));
    };
    auto id = [&](const char* name) { return s.Find(name); };
    constexpr int SIDES = 12, RINGS = 3;
    MeshBuilder b;
    const Color shirt = region(KitRegion::Shirt), shorts = region(KitRegion::Shorts), socks = region(KitRegion::Socks),
                skin = region(KitRegion::Skin), hair = region(KitRegion::Hair), boots = region(KitRegion::Boots);
    // Shorts round the hips, the shirt over spine and chest.
    b.Box(at("hips") + Vector3(0, -0.02f, 0), {0.17f, 0.1f, 0.11f}, shorts, id("hips"));
    b.Tube(at("hips") + Vector3(0, 0.06f, 0), at("spine2"), 0.15f, 0.16f, SIDES, RINGS, shirt, id("spine"));
    // Starts at the 0.16 radius the tube below ends with, so the shirt has no step where the two
    // meet.
    b.Tube(at("spine2"), at("neck") + Vector3(0, -0.02f, 0), 0.16f, 0.19f, SIDES, RINGS, shirt, id("spine2"));
    // The number on the back (the back faces -z), clockwise seen from behind.
    const Vector3 back = at("spine2") + Vector3(0, 0.1f, -0.185f);
    b.Quad(back + Vector3(-0.1f, -0.1f, 0), back + Vector3(-0.1f, 0.1f, 0), back + Vector3(0.1f, 0.1f, 0),
           back + Vector3(0.1f, -0.1f, 0), region(KitRegion::Number), id("spine2"));
    b.Tube(at("neck"), at("head"), 0.055f, 0.05f, SIDES, 1, skin, id("neck"));
    b.Ellipsoid(at("head") + Vector3(0, 0.1f, 0.01f), {0.1f, 0.12f, 0.11f}, 14, 10, skin, id("head"));
    // Set 0.05 higher and 0.02 further back than the skull: the hair tops it by 0.01 (0.23 against
    // 0.22) but ends 0.02 short of it in front (0.10 against 0.12), which leaves the face bare.
    b.Ellipsoid(at("head") + Vector3(0, 0.15f, -0.01f), {0.105f, 0.08f, 0.11f}, 14, 6, hair, id("head"));
    for (const char* sideName : {"left", "right"}) {
        const std::string side = sideName;
        const std::string Arm = side + "Arm", Fore = side + "ForeArm", Hand = side + "Hand";
        const std::string Up = side + "UpLeg", Leg = side + "Leg", Foot = side + "Foot";
        b.Tube(at(Arm.c_str()), at(Fore.c_str()), 0.06f, 0.05f, SIDES, RINGS, shirt, id(Arm.c_str()));
        b.Tube(at(Fore.c_str()), at(Hand.c_str()), 0.045f, 0.04f, SIDES, RINGS, skin, id(Fore.c_str()));
        b.Ellipsoid(at(Hand.c_str()) + Vector3(0, -0.06f, 0), {0.04f, 0.07f, 0.035f}, 8, 6, skin, id(Hand.c_str()));
        b.Tube(at(Up.c_str()), at(Leg.c_str()) + Vector3(0, 0.12f, 0), 0.085f, 0.07f, SIDES, RINGS, shorts,
               id(Up.c_str()));
        b.Tube(at(Leg.c_str()) + Vector3(0, 0.12f, 0), at(Leg.c_str()), 0.07f, 0.055f, SIDES, 1, skin,
               id(Up.c_str()));
        b.Tube(at(Leg.c_str()), at(Foot.c_str()), 0.055f, 0.04f, SIDES, RINGS, socks, id(Leg.c_str()));
        b.Box(at(Foot.c_str()) + Vector3(0, -0.02f, 0.06f), {0.05f, 0.04f, 0.12f}, boots, id(Foot.c_str()));
    }
    render::MeshPtr mesh = b.Build(true);
    mesh->name = "Player_Body";
    mesh->SetBindposes(s.Bindposes());
    return mesh;
}

// Digits 0 to 9 in a 3 x 5 grid, top row first, one bit a cell.
constexpr std::array<std::array<const char*, 5>, 10> DIGITS = {{
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

}  // namespace

render::MeshPtr FigureMesh() {
    // Every caller gets the same mesh, so a change made through the pointer shows on all figures.
    static const render::MeshPtr mesh = buildFigure();
    return mesh;
}

render::TexturePtr KitNumberTexture(int number, const Color& colour) {
    constexpr int SIZE = 32, CELL = 3;
    auto tex = std::make_shared<render::Texture>(SIZE, SIZE, render::TextureFormat::RGBA32);
    tex->Fill({colour.r, colour.g, colour.b, 0});
    tex->filter = render::Texture::Filter::Point;
    // Holds the text to one or two digits: a minus sign would index outside DIGITS, and three
    // digits would need 33 pixels of the 32.
    if (number < 0 || number > 99) return tex;
    const std::string text = std::to_string(number);
    const int glyphW = 3 * CELL, gap = CELL;
    const int total = static_cast<int>(text.size()) * glyphW + (static_cast<int>(text.size()) - 1) * gap;
    // Centres the text: "7" is 9 pixels wide and starts at x 11, "10" is 21 wide and starts at 5.
    // The highest y is the top here, so the rows are drawn from y 23 down to 9.
    const int x0 = (SIZE - total) / 2, top = SIZE - (SIZE - 5 * CELL) / 2 - 1;
    for (std::size_t g = 0; g < text.size(); ++g) {
        const auto& rows = DIGITS[static_cast<std::size_t>(text[g] - '0')];
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) {
                if (rows[static_cast<std::size_t>(r)][c] != '#') continue;
                for (int dy = 0; dy < CELL; ++dy)
                    for (int dx = 0; dx < CELL; ++dx)
                        tex->SetPixel(x0 + static_cast<int>(g) * (glyphW + gap) + c * CELL + dx, top - r * CELL - dy,
                                      {colour.r, colour.g, colour.b, 1});
            }
    }
    tex->Apply();
    return tex;
}

// Makes a new material and number texture on each call, so recolouring one player leaves the
// others alone.
render::MaterialPtr KitMaterial(const KitColours& kit, int number) {
    auto m = std::make_shared<render::Material>("Kit");
    m->SetColor("_ShirtPrimary", kit.shirt);
    m->SetColor("_ShortsPrimary", kit.shorts);
    m->SetColor("_SocksPrimary", kit.socks);
    m->SetColor("_SkinColour", kit.skin);
    m->SetColor("_HairColour", kit.hair);
    m->SetColor("_BootPrimary", kit.boots);
    m->SetTexture("_PlayerNumber", KitNumberTexture(number, kit.number));
    m->SetFloat("_UseKitText", 1.0f);
    return m;
}

}  // namespace art
