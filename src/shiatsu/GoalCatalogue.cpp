/*
 * Holds the shiatsu goals as constant data: each goal has a caption and one or two massage
 * techniques, and each technique has lettered steps, effects, a number and the meridians it works
 * on. Every text is an English source string wrapped in QT_TRANSLATE_NOOP, which only marks it for
 * translation tooling and stores the literal unchanged; the search index translates goal texts at
 * use with catalogueText under the same "Goals" context. Meridians are defined once and reached
 * through small pointer arrays in static storage. goalAt is the bounds-checked way in by picker
 * position.
 */
#include "shiatsu/GoalCatalogue.h"

#include <QtGlobal>

namespace shiatsu {

namespace {

// Each meridian exists once, and techniques reach it only through the pointer arrays below, so
// techniques that share a meridian share one object. These captions sit under the "Meridians"
// context, not "Goals".
constexpr Meridian kBladder{QT_TRANSLATE_NOOP("Meridians", "Bladder Meridian"), 0xFFD700};
constexpr Meridian kGallBladder{QT_TRANSLATE_NOOP("Meridians", "Gall Bladder Meridian"), 0x87CEFA};
constexpr Meridian kLung{QT_TRANSLATE_NOOP("Meridians", "Lung Meridian"), 0x000000};
constexpr Meridian kStomach{QT_TRANSLATE_NOOP("Meridians", "Stomach Meridian"), 0xCD5C5C};
constexpr Meridian kSmallIntestine{QT_TRANSLATE_NOOP("Meridians", "S. Intestine Meridian"), 0xCDBE70};
constexpr Meridian kTripleHeater{QT_TRANSLATE_NOOP("Meridians", "Triple Heater"), 0xFF69B4};
constexpr Meridian kHeart{QT_TRANSLATE_NOOP("Meridians", "Heart Meridian"), 0xF8F8FF};
constexpr Meridian kSpleen{QT_TRANSLATE_NOOP("Meridians", "Spleen Meridian"), 0x191970};

// A technique with one meridian uses a one-element array, and one array serves every technique
// that needs it: kOnlyBladder serves Concentration 1, Fresh Energy and Headaches; kOnlyGallBladder
// serves Memory 1, Decision Making and Tolerance.
constexpr const Meridian *kOnlyBladder[] = {&kBladder};
constexpr const Meridian *kOnlyGallBladder[] = {&kGallBladder};
constexpr const Meridian *kOnlyStomach[] = {&kStomach};
constexpr const Meridian *kOnlySpleen[] = {&kSpleen};
constexpr const Meridian *kOnlyTripleHeater[] = {&kTripleHeater};
// Two-meridian arrays keep the order they are written in. kSmallIntestineAndStomach
// (Discrimination) and kStomachAndSmallIntestine (Creative Thinking) hold the same pair in
// opposite order, so merging them would change the order one of those techniques lists.
constexpr const Meridian *kLungAndSpleen[] = {&kLung, &kSpleen};
constexpr const Meridian *kBladderAndLung[] = {&kBladder, &kLung};
constexpr const Meridian *kSmallIntestineAndStomach[] = {&kSmallIntestine, &kStomach};
constexpr const Meridian *kStomachAndSmallIntestine[] = {&kStomach, &kSmallIntestine};
constexpr const Meridian *kTripleHeaterAndSmallIntestine[] = {&kTripleHeater, &kSmallIntestine};
constexpr const Meridian *kTripleHeaterAndHeart[] = {&kTripleHeater, &kHeart};

// Concentration
constexpr std::string_view kConcentration1Steps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw."),
    QT_TRANSLATE_NOOP("Goals", "b. Push your fingers gently upward."),
    QT_TRANSLATE_NOOP("Goals", "c. Hold the pressure for a count of three."),
    QT_TRANSLATE_NOOP("Goals", "d. Now push your fingers gently downward."),
    QT_TRANSLATE_NOOP("Goals", "e. Repeat this massage thrice."),
};
// The list letters are part of each string, so they are translated with it, and the search index,
// which cuts texts into words, indexes each letter as a one-letter word.
constexpr std::string_view kConcentration1Effects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Promotes clear thinking."),
    QT_TRANSLATE_NOOP("Goals", "b. Sharpens the intellect."),
    QT_TRANSLATE_NOOP("Goals", "c. Improves concentration and focus."),
    QT_TRANSLATE_NOOP("Goals", "d. Develops patience and tolerance."),
};
// Because the letters live inside the strings, inserting a step means relettering the steps after
// it, and each changed string becomes a new source text for translation.
constexpr std::string_view kConcentration2Steps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Sit down and press your elbow against your upper leg."),
    QT_TRANSLATE_NOOP("Goals",
                      "b. Move the elbow slowly up and down along the leg, keeping the pressure."),
    QT_TRANSLATE_NOOP("Goals", "c. Repeat this massage thrice."),
};
// A technique with a single effect writes it as a plain sentence without a letter, as here and in
// Memory 2, Vitality 1, Vitality 2 and Energy Flow.
constexpr std::string_view kConcentration2Effects[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "This massage strengthens your thoughts and helps you keep your focus on the work in hand."),
};

// Memory
constexpr std::string_view kMemory1Steps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Reach over to your back and place your fingers against your shoulder blades."),
    QT_TRANSLATE_NOOP("Goals", "b. Press the shoulder blades firmly with your fingertips."),
    QT_TRANSLATE_NOOP("Goals",
                      "c. Now press the elbow of one arm into the palm of the other hand."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage thrice."),
};
// "c. Strengthens your memory." differs from Tolerance's "a. Strengthens your memory." only in its
// letter, so the two are separate source texts for translation, though search folds both to the
// same words.
constexpr std::string_view kMemory1Effects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Frees you from pent-up emotions and tension."),
    QT_TRANSLATE_NOOP("Goals", "b. Improves blood circulation."),
    QT_TRANSLATE_NOOP("Goals", "c. Strengthens your memory."),
};
constexpr std::string_view kMemory2Steps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Place both your hands on your thigh."),
    QT_TRANSLATE_NOOP("Goals", "b. Press firmly into the thigh with your thumbs."),
    QT_TRANSLATE_NOOP("Goals", "c. Move your thumbs up, down and sideways, keeping the pressure."),
};
constexpr std::string_view kMemory2Effects[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "This massage sharpens your memory and helps you to solve difficult problems with ease."),
};

// Vitality
constexpr std::string_view kVitality1Steps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Hold your arm just below the elbow with the thumb and fingers of the other hand."),
    QT_TRANSLATE_NOOP("Goals", "b. Move your fingers slowly up and down the forearm."),
    QT_TRANSLATE_NOOP("Goals", "c. Apply gentle pressure and hold it for a count of three."),
};
constexpr std::string_view kVitality1Effects[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "This is the only massage which provides nourishment to your entire body."),
};
// The last step is word for word Vitality 1's last step; both stay in the Vitality search entry,
// and a query matching it, such as "pressure", shows it as one reason because reasons with equal
// text merge.
constexpr std::string_view kVitality2Steps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Hold one hand with the thumb and fingers of the other hand."),
    QT_TRANSLATE_NOOP("Goals", "b. Move your fingers slowly up and down over the hand."),
    QT_TRANSLATE_NOOP("Goals", "c. Apply gentle pressure and hold it for a count of three."),
};
// The two adjacent literals join at compile time into one string, so this effect is a single text.
constexpr std::string_view kVitality2Effects[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "This massage spreads the energy of your body evenly, so that every part of it feels "
                      "refreshed."),
};

// From here on each goal has one technique, so its step and effect arrays carry no number in their
// names.
constexpr std::string_view kDecisionMakingSteps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw."),
    QT_TRANSLATE_NOOP("Goals", "b. Apply gentle pressure on the temples and then release it."),
    QT_TRANSLATE_NOOP("Goals", "c. Repeat this massage thrice."),
};
constexpr std::string_view kDecisionMakingEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Brings clarity to your mind."),
    QT_TRANSLATE_NOOP("Goals", "b. Builds the determination to resolve problems."),
    QT_TRANSLATE_NOOP("Goals", "c. Helps you take the right action at the right time."),
    QT_TRANSLATE_NOOP("Goals", "d. Makes you more decisive."),
};

constexpr std::string_view kClearThinkingSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Join the tips of your thumb and index finger."),
    QT_TRANSLATE_NOOP("Goals", "b. Place them on the bridge of your nose."),
    QT_TRANSLATE_NOOP("Goals", "c. Pinch the bridge gently, hold for a moment and release."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage thrice."),
};
// "b. Sharpens the intellect." is identical to Concentration 1's effect, so it is one source text
// under "Goals" and is translated the same in both places.
constexpr std::string_view kClearThinkingEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Improves concentration."),
    QT_TRANSLATE_NOOP("Goals", "b. Sharpens the intellect."),
    QT_TRANSLATE_NOOP("Goals", "c. Encourages creativity."),
    QT_TRANSLATE_NOOP("Goals", "d. Promotes clear and free thinking."),
};

// The count in "24 times" is only part of the text; nothing here reads it as a number.
constexpr std::string_view kDiscriminationSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Place your index fingers on both sides of your nose."),
    QT_TRANSLATE_NOOP("Goals", "b. Massage the sides of the nose with small circular movements."),
    QT_TRANSLATE_NOOP("Goals", "c. Increase the pressure slowly and then release it."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage 24 times."),
};
constexpr std::string_view kDiscriminationEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Balances body, mind and soul."),
    QT_TRANSLATE_NOOP("Goals", "b. Brings clarity of thought."),
    QT_TRANSLATE_NOOP("Goals", "c. Improves focus and concentration."),
    QT_TRANSLATE_NOOP("Goals", "d. Helps you analyse situations."),
};

constexpr std::string_view kCreativeThinkingSteps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your "
                      "jaw."),
    QT_TRANSLATE_NOOP("Goals", "b. Press the cheekbones gently."),
    QT_TRANSLATE_NOOP("Goals", "c. Increase the pressure, hold it and release slowly."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage thrice."),
};
constexpr std::string_view kCreativeThinkingEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Gives you a sharp and quick mind."),
    QT_TRANSLATE_NOOP("Goals", "b. Improves concentration."),
    QT_TRANSLATE_NOOP("Goals", "c. Sharpens the intellect."),
    QT_TRANSLATE_NOOP("Goals", "d. Encourages creativity."),
};

constexpr std::string_view kToleranceSteps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Place your index fingers and thumbs on both sides of your neck."),
    QT_TRANSLATE_NOOP("Goals", "b. Slide them slowly up and down the neck."),
    QT_TRANSLATE_NOOP("Goals", "c. Press, count to three and release."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage thrice."),
};
// Among goals, the query "memory" finds Memory by its name with score 9, then Tolerance and
// Headaches by their effects with 3 each, in picker order.
constexpr std::string_view kToleranceEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Strengthens your memory."),
    QT_TRANSLATE_NOOP("Goals", "b. Balances your feelings and emotions."),
    QT_TRANSLATE_NOOP("Goals", "c. Increases your tolerance."),
};

constexpr std::string_view kFreshEnergySteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Spread out the fingers of both hands."),
    QT_TRANSLATE_NOOP("Goals", "b. Place your thumbs behind your ears."),
    QT_TRANSLATE_NOOP("Goals",
                      "c. Slide your fingers outward across your head with a little pressure."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage four to six times."),
};
// Among goals, the query "concentration" finds Concentration by its name with 9, then Clear
// Thinking, Discrimination, Creative Thinking and Fresh Energy by their effects with 3 each, in
// picker order.
constexpr std::string_view kFreshEnergyEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Fills you with fresh energy."),
    QT_TRANSLATE_NOOP("Goals", "b. Relieves pain and stress."),
    QT_TRANSLATE_NOOP("Goals", "c. Eases headaches and backaches."),
    QT_TRANSLATE_NOOP("Goals", "d. Improves concentration."),
};

constexpr std::string_view kHeadachesSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Place your palms on both sides of your head."),
    QT_TRANSLATE_NOOP("Goals", "b. Press your palms gently inward."),
    QT_TRANSLATE_NOOP("Goals", "c. Run your fingers across your skull with firm pressure."),
    QT_TRANSLATE_NOOP("Goals", "d. Repeat this massage thrice."),
};
constexpr std::string_view kHeadachesEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Restores your energy."),
    QT_TRANSLATE_NOOP("Goals", "b. Relieves headaches and other pains."),
    QT_TRANSLATE_NOOP("Goals", "c. Strengthens your memory."),
};

constexpr std::string_view kFriendshipSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Spread your index and middle fingers apart."),
    QT_TRANSLATE_NOOP("Goals", "b. Hold your ears between the two fingers."),
    QT_TRANSLATE_NOOP("Goals", "c. Press the fingers gently against your head."),
    QT_TRANSLATE_NOOP("Goals", "d. Rub the fingers slowly up and down."),
    QT_TRANSLATE_NOOP("Goals", "e. Repeat this massage thrice."),
};
constexpr std::string_view kFriendshipEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Increases your tolerance."),
    QT_TRANSLATE_NOOP("Goals", "b. Helps you deal with people."),
    QT_TRANSLATE_NOOP("Goals", "c. Balances your emotions and feelings."),
};

// Metabolism's steps mirror Vitality 1's, above the elbow and the upper arm instead of below the
// elbow and the forearm, and end with the same "c." step word for word.
constexpr std::string_view kMetabolismSteps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Hold your arm just above the elbow with the thumb and fingers of the other hand."),
    QT_TRANSLATE_NOOP("Goals", "b. Move your fingers slowly up and down the upper arm."),
    QT_TRANSLATE_NOOP("Goals", "c. Apply gentle pressure and hold it for a count of three."),
};
constexpr std::string_view kMetabolismEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Raises your awareness."),
    QT_TRANSLATE_NOOP("Goals", "b. Keeps you alert."),
    QT_TRANSLATE_NOOP("Goals", "c. Improves your metabolism."),
};

// Five steps, lettered a to e; the closing repeat step is the same text as in Concentration 1 and
// Friendship.
constexpr std::string_view kCirculationSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Interlock the fingers of both hands."),
    QT_TRANSLATE_NOOP("Goals", "b. Push the hands inward against each other and hold."),
    QT_TRANSLATE_NOOP("Goals", "c. Pull the hands outward and hold."),
    QT_TRANSLATE_NOOP("Goals", "d. Fold your fingers outward, stretching them gently."),
    QT_TRANSLATE_NOOP("Goals", "e. Repeat this massage thrice."),
};
constexpr std::string_view kCirculationEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Helps you regain your energy."),
    QT_TRANSLATE_NOOP("Goals", "b. Eases stress and tension."),
    QT_TRANSLATE_NOOP("Goals", "c. Relaxes your whole body."),
};

constexpr std::string_view kCreativitySteps[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "a. Hold each finger of one hand between the index and middle finger of the other hand."),
    QT_TRANSLATE_NOOP("Goals", "b. Pull the finger gently outward."),
    QT_TRANSLATE_NOOP("Goals", "c. Press, hold for a moment and release."),
};
constexpr std::string_view kCreativityEffects[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Brings new creative ideas."),
    QT_TRANSLATE_NOOP("Goals", "b. Balances your mind and energy."),
    QT_TRANSLATE_NOOP("Goals", "c. Increases your mental energy."),
};

// Two steps, the fewest of any technique here.
constexpr std::string_view kEnergyFlowSteps[] = {
    QT_TRANSLATE_NOOP("Goals", "a. Hold your leg with the thumbs and fingers of both hands."),
    QT_TRANSLATE_NOOP("Goals", "b. Move your fingers up and down the leg with firm pressure."),
};
constexpr std::string_view kEnergyFlowEffects[] = {
    QT_TRANSLATE_NOOP("Goals",
                      "This massage lets energy flow freely from your head down to your feet, leaving you calm and "
                      "refreshed."),
};

// Each technique gives its steps, its effects, a number and its meridians. The numbers 1 to 18
// each appear once across all techniques, and the key at index n − 1 of kTechniquePictureKeys
// carries the name of the technique numbered n. Techniques are listed in their order within the
// goal.
constexpr MassageTechnique kConcentration[] = {
    {kConcentration1Steps, kConcentration1Effects, 1, kOnlyBladder},
    {kConcentration2Steps, kConcentration2Effects, 2, kLungAndSpleen},
};
// Memory's techniques are numbered 11 and 12 although Memory is the second goal, so a technique's
// number cannot be worked out from its goal's position.
constexpr MassageTechnique kMemory[] = {
    {kMemory1Steps, kMemory1Effects, 11, kOnlyGallBladder},
    {kMemory2Steps, kMemory2Effects, 12, kOnlySpleen},
};
constexpr MassageTechnique kVitality[] = {
    {kVitality1Steps, kVitality1Effects, 14, kBladderAndLung},
    {kVitality2Steps, kVitality2Effects, 15, kOnlyTripleHeater},
};
// A one-technique goal still gives its technique as an array of one.
constexpr MassageTechnique kDecisionMaking[] = {
    {kDecisionMakingSteps, kDecisionMakingEffects, 3, kOnlyGallBladder}};
constexpr MassageTechnique kClearThinking[] = {
    {kClearThinkingSteps, kClearThinkingEffects, 4, kOnlyStomach}};
constexpr MassageTechnique kDiscrimination[] = {
    {kDiscriminationSteps, kDiscriminationEffects, 5, kSmallIntestineAndStomach}};
constexpr MassageTechnique kCreativeThinking[] = {
    {kCreativeThinkingSteps, kCreativeThinkingEffects, 6, kStomachAndSmallIntestine}};
constexpr MassageTechnique kTolerance[] = {
    {kToleranceSteps, kToleranceEffects, 7, kOnlyGallBladder}};
constexpr MassageTechnique kFreshEnergy[] = {
    {kFreshEnergySteps, kFreshEnergyEffects, 8, kOnlyBladder}};
constexpr MassageTechnique kHeadaches[] = {
    {kHeadachesSteps, kHeadachesEffects, 9, kOnlyBladder}};
constexpr MassageTechnique kFriendship[] = {
    {kFriendshipSteps, kFriendshipEffects, 10, kOnlyTripleHeater}};
constexpr MassageTechnique kMetabolism[] = {
    {kMetabolismSteps, kMetabolismEffects, 13, kTripleHeaterAndSmallIntestine}};
constexpr MassageTechnique kCirculation[] = {
    {kCirculationSteps, kCirculationEffects, 16, kTripleHeaterAndHeart}};
// Creativity's meridian list is empty, the only technique with none, so code that reads a
// technique's first meridian must allow for an empty list.
constexpr MassageTechnique kCreativity[] = {
    {kCreativitySteps, kCreativityEffects, 17, {}}};
// Energy Flow works on the stomach meridian alone; like every one-meridian
// technique it shows no second row.
constexpr MassageTechnique kEnergyFlow[] = {
    {kEnergyFlowSteps, kEnergyFlowEffects, 18, kOnlyStomach}};

} // namespace

// Fifteen goals, and their order here is the picker position: goalAt and the search index's
// positions both index this array, so reordering changes which goal a stored position names.
const std::array<ShiatsuGoal, kGoalCount> kGoals{{
    {QT_TRANSLATE_NOOP("Goals", "Concentration"), kConcentration},
    {QT_TRANSLATE_NOOP("Goals", "Memory"), kMemory},
    {QT_TRANSLATE_NOOP("Goals", "Vitality"), kVitality},
    {QT_TRANSLATE_NOOP("Goals", "Decision Making"), kDecisionMaking},
    {QT_TRANSLATE_NOOP("Goals", "Clear Thinking"), kClearThinking},
    {QT_TRANSLATE_NOOP("Goals", "Discrimination"), kDiscrimination},
    {QT_TRANSLATE_NOOP("Goals", "Creative Thinking"), kCreativeThinking},
    {QT_TRANSLATE_NOOP("Goals", "Tolerance"), kTolerance},
    {QT_TRANSLATE_NOOP("Goals", "Fresh Energy"), kFreshEnergy},
    {QT_TRANSLATE_NOOP("Goals", "Headaches"), kHeadaches},
    {QT_TRANSLATE_NOOP("Goals", "Friendship"), kFriendship},
    {QT_TRANSLATE_NOOP("Goals", "Metabolism"), kMetabolism},
    {QT_TRANSLATE_NOOP("Goals", "Circulation"), kCirculation},
    {QT_TRANSLATE_NOOP("Goals", "Creativity"), kCreativity},
    {QT_TRANSLATE_NOOP("Goals", "Energy Flow"), kEnergyFlow},
}};

// Eighteen keys, where index n − 1 names the technique numbered n. Their spelling does not follow
// the goal captions ("Decision Making" with a blank, "HeadAches", "FriendShips"), so they cannot
// be derived from the captions and are kept exactly as written.
const std::array<std::string_view, kTechniquePictureCount> kTechniquePictureKeys{{
    "Concentration1", "Concentration2", "Decision Making", "ClearThinking", "Discrimination",
    "CreativeThinking", "Tolerance", "FreshEnergy", "HeadAches", "FriendShips", "Memory1",
    "Memory2", "Metabolism", "Vitality1", "Vitality2", "Circulation", "Creativity",
    "EnergyFlow",
}};

// nullptr for any position below zero or at or past kGoalCount, such as −1.
const ShiatsuGoal *goalAt(int position)
{
    return position >= 0 && position < kGoalCount ? &kGoals[size_t(position)] : nullptr;
}

} // namespace shiatsu
