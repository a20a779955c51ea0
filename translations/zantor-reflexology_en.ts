<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Visit us on the web at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology is an educational tool which teaches you the basics of the reflexology and Shiatsu massage. Pick an ailment to see its reflex points on foot and hand charts, or pick a goal to learn a shiatsu self massage technique. Everything is built into the program, so it works without a network connection. The techniques support, but never replace, the advice of your doctor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to offer this software under your own name? Get a fully re-branded edition of Zantor Reflexology with your company&apos;s name, logo and web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>right sole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left sole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side of the foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot chart, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reflex point is lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflexology points for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu self massage for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, massage technique %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, massage technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>khaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ailments</name>
    <message>
        <source>* Stomach and Duodenum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Appendix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Lymph areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Small intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Colon areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Rectum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Kidneys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Gall bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Uterus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Adrenal glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Liver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Nose - front and temporal areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Lungs and Bronchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Parathyroid glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Gall bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Spleen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Tonsil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Duodenum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Head - frontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Temporal areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Hip and lower back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Sacral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Ears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Waist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Ovaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Testes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Prostrate glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Solar plexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Thyroid glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Pituitary glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ULCER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digestive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLATULANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIABETES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APENDICITIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONSTIPATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEMORRHOIDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIARRHEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HERNIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAY FEVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUMOR/ CANCER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFLAMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANXIETY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPILEPSY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIGRAINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSOMNIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKACHE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NECK PAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANEMIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulatory System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HYPERTENSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWOLLEN LYMPH GLANDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEART PROBLEMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRON DEFFICIENCY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOOD CIRCULATION PROBLEMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EARACHE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEMALE DISORDERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROZEN SHOULDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HICCOUGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH BP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GROWTH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outer side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPointCard</name>
    <message>
        <source>Reflex point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its ailments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ailments that use this point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartZoomWindow</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom with Ctrl and the wheel or Ctrl+plus and Ctrl+minus, fit with Ctrl+0, move with the arrow keys or by dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reflex Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflex Points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FarewellAppeals</name>
    <message>
        <source>Please visit our discussion board regularly and tell us what you think. Your ideas and questions help us keep Zantor Reflexology free and up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoyed Zantor Reflexology? Drop by our discussion board now and then to share your experience and help other users. Every visit helps us maintain this software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our discussion board is where Zantor Reflexology grows. Visit it regularly, ask questions and suggest improvements, so that we can keep the software maintained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology stays free thanks to users like you. Take part in our discussion board regularly: your feedback keeps the software alive and maintained.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This box takes at most %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your web browser could not be started, so the referral was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, take me to the Zantor discussion board now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Quillfen Softwares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfen Softwares makes simple, friendly programs for everyday health and learning. Every one of them is small, starts at once and works without a network connection.

Have a look at our other titles: there may be one that is just right for you, your family or your friends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit Quillfen Softwares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit window: refer a friend, visit the discussion board, or exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Push your fingers gently upward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Hold the pressure for a count of three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Now push your fingers gently downward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e. Repeat this massage thrice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Promotes clear thinking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Sharpens the intellect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Improves concentration and focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Develops patience and tolerance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Sit down and press your elbow against your upper leg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Move the elbow slowly up and down along the leg, keeping the pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Repeat this massage thrice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This massage strengthens your thoughts and helps you keep your focus on the work in hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Reach over to your back and place your fingers against your shoulder blades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Press the shoulder blades firmly with your fingertips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Now press the elbow of one arm into the palm of the other hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Repeat this massage thrice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Frees you from pent-up emotions and tension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Improves blood circulation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Strengthens your memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place both your hands on your thigh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Press firmly into the thigh with your thumbs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Move your thumbs up, down and sideways, keeping the pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This massage sharpens your memory and helps you to solve difficult problems with ease.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Hold your arm just below the elbow with the thumb and fingers of the other hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the forearm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Apply gentle pressure and hold it for a count of three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the only massage which provides nourishment to your entire body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Hold one hand with the thumb and fingers of the other hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down over the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This massage spreads the energy of your body evenly, so that every part of it feels refreshed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Apply gentle pressure on the temples and then release it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Brings clarity to your mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Builds the determination to resolve problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Helps you take the right action at the right time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Makes you more decisive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Join the tips of your thumb and index finger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Place them on the bridge of your nose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Pinch the bridge gently, hold for a moment and release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Improves concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Encourages creativity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Promotes clear and free thinking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place your index fingers on both sides of your nose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Massage the sides of the nose with small circular movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Increase the pressure slowly and then release it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Repeat this massage 24 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Balances body, mind and soul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Brings clarity of thought.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Improves focus and concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Helps you analyse situations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your jaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Press the cheekbones gently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Increase the pressure, hold it and release slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Gives you a sharp and quick mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Improves concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Sharpens the intellect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Encourages creativity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place your index fingers and thumbs on both sides of your neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Slide them slowly up and down the neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Press, count to three and release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Strengthens your memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Balances your feelings and emotions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Increases your tolerance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Spread out the fingers of both hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Place your thumbs behind your ears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Slide your fingers outward across your head with a little pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Repeat this massage four to six times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Fills you with fresh energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Relieves pain and stress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Eases headaches and backaches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Improves concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Place your palms on both sides of your head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Press your palms gently inward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Run your fingers across your skull with firm pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Restores your energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Relieves headaches and other pains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Spread your index and middle fingers apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Hold your ears between the two fingers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Press the fingers gently against your head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Rub the fingers slowly up and down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Increases your tolerance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Helps you deal with people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Balances your emotions and feelings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Hold your arm just above the elbow with the thumb and fingers of the other hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the upper arm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Raises your awareness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Keeps you alert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Improves your metabolism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Interlock the fingers of both hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Push the hands inward against each other and hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Pull the hands outward and hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d. Fold your fingers outward, stretching them gently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Helps you regain your energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Eases stress and tension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Relaxes your whole body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Hold each finger of one hand between the index and middle finger of the other hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Pull the finger gently outward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Press, hold for a moment and release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Brings new creative ideas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Balances your mind and energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c. Increases your mental energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. Hold your leg with the thumbs and fingers of both hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b. Move your fingers up and down the leg with firm pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This massage lets energy flow freely from your head down to your feet, leaving you calm and refreshed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision Making</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Thinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative Thinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Flow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Show Reflexology Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Massage Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is a combination of Reflexology and Shiatsu Self Massage software. Look up the reflex points of everyday ailments, or learn simple massage techniques for body and mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your preferred form of massage treatment and then click on Proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu Self Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is an unique instructional tool which aims to teach you the basics of reflexology - the holistic therapy. It shows you where the reflex points of an ailment lie on your feet and hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Free Reflexology acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unique instructional tool which aims to teach you the basics of the acupuncture therapy. Learn simple finger pressure techniques that you can practise on yourself at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your company&apos;s name and logo to Zantor Reflexology with a co-branded edition. Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ailment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window: choose an ailment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window: choose a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window: choose Reflexology or Shiatsu Self Massage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Meridians</name>
    <message>
        <source>Bladder Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gall Bladder Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lung Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S. Intestine Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReflexPoints</name>
    <message>
        <source>(18) Stomach and Duodenum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(36) Appendix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(16) Pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(6) Lymph areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(32) Small intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(29),(30) Colon areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(41) Rectum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(25) Kidneys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(22) Gall bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(42) Uterus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(23) Adrenal glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(19) Liver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4) Nose - front and temporal areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(12) Lungs and Bronchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(7) Parathyroid glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(20) Spleen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(52) Tonsil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1) Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(18) Duodenum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1) Head - frontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4) Temporal areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(38) Hip and lower back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(15) Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(5) Neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(33) Sacral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(8) Ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(34) Bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(14) Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(9) Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(8) Ears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(27) Waist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(49) Ovaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(49) Testes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(43) Prostrate glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(11) Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(17) Solar plexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10) Thyroid glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3) Pituitary glands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Click here to see the reflex points on Foot Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to see the reflex points on Hand Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. You can still save the sheet with File, Export as PDF, and print it elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Foot Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hand Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press The Affected Reflex Point For Your Reflexology Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot&apos;s Reflex Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand&apos;s Reflex Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Reflex Points     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move mouse over list of body area in the above list to see the corresponding highlighted point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disease Related To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affected Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word &apos;Shiatsu&apos; has been derived from a Japanese term which means &apos;finger pressure&apos;. It is a form of bodywork in which pressure is applied with the fingers, thumbs and palms along the energy channels of the body, the meridians. Its aim is to balance the flow of energy through the body. Shiatsu Self Massage lets you apply these techniques to yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As per expert opinion, each Shiatsu session should be carried on for a minimum duration of 40 minutes to 1 hour. The session usually takes place on a padded mat on the floor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session generally begins with subtle stretching to help stimulate the movement of energy and to relax the muscles. Pressure is then applied along the meridians with the fingers, thumbs and palms. It ends with a short rest, so that the body can settle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage Technique 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage Technique 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects Of Technique 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects Of Technique 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of circle refers the following Meridians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu Self Massage is known to relieve the pain associated with a wide range of conditions. It can ease headaches, back and neck pain, stiff joints, tension and fatigue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benefits of Shiatsu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu is a deeply relaxing treatment and regular sessions act as stress busters in our daily lives. Shiatsu treatment ensures increased vitality and relaxation of the human body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the immediate benefits of Shiatsu are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Stimulation of the circulatory and hormonal systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Regulate the activity of the nervous system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technique and effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage techniques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects of the techniques</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search ailments, reflex points and goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the ailments and goals whose names, reflex points, steps or effects begin with the words typed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>Reflex point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affected area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ailment, reflex point or goal matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreatmentSheet</name>
    <message>
        <source>Reflexology sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affected areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflex points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiatsu self massage sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage technique %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
