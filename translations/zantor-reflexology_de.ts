<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Visit us on the web at %1</source>
        <translation>Besuchen Sie uns im Internet: %1</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexologie v1.95</translation>
    </message>
    <message>
        <source>Zantor Reflexology is an educational tool which teaches you the basics of the reflexology and Shiatsu massage. Pick an ailment to see its reflex points on foot and hand charts, or pick a goal to learn a shiatsu self massage technique. Everything is built into the program, so it works without a network connection. The techniques support, but never replace, the advice of your doctor.</source>
        <translation>Zantor Reflexologie ist ein Lernprogramm, das Ihnen die Grundlagen der Fußreflexzonenmassage und der Shiatsu-Massage vermittelt. Wählen Sie ein Leiden, um seine Reflexzonen auf Fuß- und Handkarten zu sehen, oder ein Ziel, um eine Shiatsu-Selbstmassage zu lernen. Alles ist im Programm enthalten, es braucht keine Netzverbindung. Die Techniken unterstützen den Rat Ihres Arztes, ersetzen ihn aber nie.</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Besuchen Sie uns im Internet</translation>
    </message>
    <message>
        <source>Want to offer this software under your own name? Get a fully re-branded edition of Zantor Reflexology with your company&apos;s name, logo and web address.</source>
        <translation>Möchten Sie diese Software unter eigenem Namen anbieten? Holen Sie sich eine Ausgabe von Zantor Reflexologie mit Name, Logo und Webadresse Ihrer Firma.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für mehr Details.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>right sole</source>
        <translation>rechte Fußsohle</translation>
    </message>
    <message>
        <source>left sole</source>
        <translation>linke Fußsohle</translation>
    </message>
    <message>
        <source>side of the foot</source>
        <translation>Fußseite</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Handkarte</translation>
    </message>
    <message>
        <source>Foot chart, %1</source>
        <translation>Fußkarte, %1</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <source>Not lit</source>
        <translation>Nicht hervorgehoben</translation>
    </message>
    <message>
        <source>No reflex point is lit</source>
        <translation>Keine Reflexzone ist hervorgehoben</translation>
    </message>
    <message>
        <source>Lit: %1</source>
        <translation>Hervorgehoben: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reflexology points for %1</source>
        <translation>Reflexzonen für %1</translation>
    </message>
    <message>
        <source>Shiatsu self massage for %1</source>
        <translation>Shiatsu-Selbstmassage für %1</translation>
    </message>
    <message>
        <source>%1, massage technique %2</source>
        <translation>%1, Massagetechnik %2</translation>
    </message>
    <message>
        <source>%1, massage technique</source>
        <translation>%1, Massagetechnik</translation>
    </message>
    <message>
        <source>%1, %2 circle</source>
        <translation>%1, Kreis in %2</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
</context>
<context>
    <name>Ailments</name>
    <message>
        <source>* Stomach and Duodenum</source>
        <translation>* Magen und Zwölffingerdarm</translation>
    </message>
    <message>
        <source>* Appendix</source>
        <translation>* Blinddarm</translation>
    </message>
    <message>
        <source>* Pancreas</source>
        <translation>* Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>* Lymph areas</source>
        <translation>* Lymphbereiche</translation>
    </message>
    <message>
        <source>* Small intestine</source>
        <translation>* Dünndarm</translation>
    </message>
    <message>
        <source>* Colon areas</source>
        <translation>* Dickdarmbereiche</translation>
    </message>
    <message>
        <source>* Rectum</source>
        <translation>* Mastdarm</translation>
    </message>
    <message>
        <source>* Kidneys</source>
        <translation>* Nieren</translation>
    </message>
    <message>
        <source>*Gall bladder</source>
        <translation>*Gallenblase</translation>
    </message>
    <message>
        <source>* Uterus</source>
        <translation>* Gebärmutter</translation>
    </message>
    <message>
        <source>* Adrenal glands</source>
        <translation>* Nebennieren</translation>
    </message>
    <message>
        <source>* Liver</source>
        <translation>* Leber</translation>
    </message>
    <message>
        <source>* Nose - front and temporal areas</source>
        <translation>* Nase - Stirn- und Schläfenbereich</translation>
    </message>
    <message>
        <source>* Lungs and Bronchi</source>
        <translation>* Lunge und Bronchien</translation>
    </message>
    <message>
        <source>* Parathyroid glands</source>
        <translation>* Nebenschilddrüsen</translation>
    </message>
    <message>
        <source>* Gall bladder</source>
        <translation>* Gallenblase</translation>
    </message>
    <message>
        <source>* Spleen</source>
        <translation>* Milz</translation>
    </message>
    <message>
        <source>* Tonsil</source>
        <translation>* Mandel</translation>
    </message>
    <message>
        <source>* Head</source>
        <translation>* Kopf</translation>
    </message>
    <message>
        <source>* Duodenum</source>
        <translation>* Zwölffingerdarm</translation>
    </message>
    <message>
        <source>* Head - frontal</source>
        <translation>* Kopf - Stirnbereich</translation>
    </message>
    <message>
        <source>* Temporal areas</source>
        <translation>* Schläfenbereiche</translation>
    </message>
    <message>
        <source>* Hip and lower back</source>
        <translation>* Hüfte und unterer Rücken</translation>
    </message>
    <message>
        <source>* Spine</source>
        <translation>* Wirbelsäule</translation>
    </message>
    <message>
        <source>* Neck</source>
        <translation>* Nacken</translation>
    </message>
    <message>
        <source>* Sacral</source>
        <translation>* Kreuzbein</translation>
    </message>
    <message>
        <source>* Ear</source>
        <translation>* Ohr</translation>
    </message>
    <message>
        <source>* Bladder</source>
        <translation>* Blase</translation>
    </message>
    <message>
        <source>* Heart</source>
        <translation>* Herz</translation>
    </message>
    <message>
        <source>* Eyes</source>
        <translation>* Augen</translation>
    </message>
    <message>
        <source>* Ears</source>
        <translation>* Ohren</translation>
    </message>
    <message>
        <source>* Waist</source>
        <translation>* Taille</translation>
    </message>
    <message>
        <source>* Ovaries</source>
        <translation>* Eierstöcke</translation>
    </message>
    <message>
        <source>* Testes</source>
        <translation>* Hoden</translation>
    </message>
    <message>
        <source>* Prostrate glands</source>
        <translation>* Prostata</translation>
    </message>
    <message>
        <source>* Shoulder</source>
        <translation>* Schulter</translation>
    </message>
    <message>
        <source>* Solar plexus</source>
        <translation>* Solarplexus</translation>
    </message>
    <message>
        <source>* Thyroid glands</source>
        <translation>* Schilddrüse</translation>
    </message>
    <message>
        <source>* Pituitary glands</source>
        <translation>* Hypophyse</translation>
    </message>
    <message>
        <source>ULCER</source>
        <translation>GESCHWÜR</translation>
    </message>
    <message>
        <source>Digestive System</source>
        <translation>Verdauungssystem</translation>
    </message>
    <message>
        <source>FLATULANCE</source>
        <translation>BLÄHUNGEN</translation>
    </message>
    <message>
        <source>DIABETES</source>
        <translation>DIABETES</translation>
    </message>
    <message>
        <source>APENDICITIS</source>
        <translation>BLINDDARMENTZÜNDUNG</translation>
    </message>
    <message>
        <source>CONSTIPATION</source>
        <translation>VERSTOPFUNG</translation>
    </message>
    <message>
        <source>HEMORRHOIDS</source>
        <translation>HÄMORRHOIDEN</translation>
    </message>
    <message>
        <source>DIARRHEA</source>
        <translation>DURCHFALL</translation>
    </message>
    <message>
        <source>HERNIA</source>
        <translation>HERNIE (BRUCH)</translation>
    </message>
    <message>
        <source>HAY FEVER</source>
        <translation>HEUSCHNUPFEN</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>TUMOR/ CANCER</source>
        <translation>TUMOR/ KREBS</translation>
    </message>
    <message>
        <source>INFLAMATION</source>
        <translation>ENTZÜNDUNG</translation>
    </message>
    <message>
        <source>ANXIETY</source>
        <translation>ANGST</translation>
    </message>
    <message>
        <source>Nervous System</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>EPILEPSY</source>
        <translation>EPILEPSIE</translation>
    </message>
    <message>
        <source>MIGRAINE</source>
        <translation>MIGRÄNE</translation>
    </message>
    <message>
        <source>INSOMNIA</source>
        <translation>SCHLAFLOSIGKEIT</translation>
    </message>
    <message>
        <source>BACKACHE</source>
        <translation>RÜCKENSCHMERZEN</translation>
    </message>
    <message>
        <source>NECK PAIN</source>
        <translation>NACKENSCHMERZEN</translation>
    </message>
    <message>
        <source>ANEMIA</source>
        <translation>ANÄMIE</translation>
    </message>
    <message>
        <source>Circulatory System</source>
        <translation>Kreislaufsystem</translation>
    </message>
    <message>
        <source>HYPERTENSION</source>
        <translation>HYPERTONIE</translation>
    </message>
    <message>
        <source>SWOLLEN LYMPH GLANDS</source>
        <translation>GESCHWOLLENE LYMPHKNOTEN</translation>
    </message>
    <message>
        <source>HEART PROBLEMS</source>
        <translation>HERZBESCHWERDEN</translation>
    </message>
    <message>
        <source>IRON DEFFICIENCY</source>
        <translation>EISENMANGEL</translation>
    </message>
    <message>
        <source>BLOOD CIRCULATION PROBLEMS</source>
        <translation>DURCHBLUTUNGSSTÖRUNGEN</translation>
    </message>
    <message>
        <source>EARACHE</source>
        <translation>OHRENSCHMERZEN</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>FEMALE DISORDERS</source>
        <translation>FRAUENLEIDEN</translation>
    </message>
    <message>
        <source>FROZEN SHOULDER</source>
        <translation>SCHULTERSTEIFE</translation>
    </message>
    <message>
        <source>HICCOUGH</source>
        <translation>SCHLUCKAUF</translation>
    </message>
    <message>
        <source>HIGH BP</source>
        <translation>HOHER BLUTDRUCK</translation>
    </message>
    <message>
        <source>GROWTH</source>
        <translation>WACHSTUM</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexologie v1.95</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>inner side</source>
        <translation>Innenseite</translation>
    </message>
    <message>
        <source>outer side</source>
        <translation>Außenseite</translation>
    </message>
</context>
<context>
    <name>ChartPointCard</name>
    <message>
        <source>Reflex point</source>
        <translation>Reflexzone</translation>
    </message>
    <message>
        <source>Its ailments:</source>
        <translation>Zugehörige Leiden:</translation>
    </message>
    <message>
        <source>Ailments that use this point</source>
        <translation>Leiden mit dieser Reflexzone</translation>
    </message>
</context>
<context>
    <name>ChartZoomWindow</name>
    <message>
        <source>Chart</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Zoom with Ctrl and the wheel or Ctrl+plus and Ctrl+minus, fit with Ctrl+0, move with the arrow keys or by dragging</source>
        <translation>Zoomen mit Strg und dem Mausrad oder mit Strg+Plus und Strg+Minus, einpassen mit Strg+0, verschieben mit den Pfeiltasten oder durch Ziehen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;An Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Reflex Points</source>
        <translation>&amp;Reflexzonen</translation>
    </message>
    <message>
        <source>Reflex Points</source>
        <translation>Reflexzonen</translation>
    </message>
</context>
<context>
    <name>FarewellAppeals</name>
    <message>
        <source>Please visit our discussion board regularly and tell us what you think. Your ideas and questions help us keep Zantor Reflexology free and up to date.</source>
        <translation>Besuchen Sie regelmäßig unser Diskussionsforum und sagen Sie uns Ihre Meinung. Ihre Ideen und Fragen helfen uns, Zantor Reflexologie kostenlos und aktuell zu halten.</translation>
    </message>
    <message>
        <source>Enjoyed Zantor Reflexology? Drop by our discussion board now and then to share your experience and help other users. Every visit helps us maintain this software.</source>
        <translation>Gefällt Ihnen Zantor Reflexologie? Schauen Sie ab und zu in unserem Diskussionsforum vorbei, teilen Sie Ihre Erfahrungen und helfen Sie anderen. Jeder Besuch hilft uns, die Software zu pflegen.</translation>
    </message>
    <message>
        <source>Our discussion board is where Zantor Reflexology grows. Visit it regularly, ask questions and suggest improvements, so that we can keep the software maintained.</source>
        <translation>In unserem Diskussionsforum wächst Zantor Reflexologie. Besuchen Sie es regelmäßig, stellen Sie Fragen und schlagen Sie Verbesserungen vor, damit wir die Software pflegen können.</translation>
    </message>
    <message>
        <source>Zantor Reflexology stays free thanks to users like you. Take part in our discussion board regularly: your feedback keeps the software alive and maintained.</source>
        <translation>Zantor Reflexologie bleibt dank Nutzern wie Ihnen kostenlos. Beteiligen Sie sich regelmäßig an unserem Diskussionsforum: Ihre Rückmeldungen halten die Software lebendig und gepflegt.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message numerus="yes">
        <source>This box takes at most %n characters.</source>
        <translation>
            <numerusform>Dieses Feld nimmt höchstens %n Zeichen auf.</numerusform>
            <numerusform>Dieses Feld nimmt höchstens %n Zeichen auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your web browser could not be started, so the referral was not sent.</source>
        <translation>Ihr Webbrowser konnte nicht gestartet werden, daher wurde die Empfehlung nicht gesendet.</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexologie v1.95</translation>
    </message>
    <message>
        <source>Yes, take me to the Zantor discussion board now</source>
        <translation>Ja, jetzt zum Zantor-Diskussionsforum</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einen Freund empfehlen</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse des Freundes</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Your Message
</source>
        <translation>Ihre Nachricht
</translation>
    </message>
    <message>
        <source>Download Quillfen Softwares</source>
        <translation>Quillfen-Software laden</translation>
    </message>
    <message>
        <source>Quillfen Softwares makes simple, friendly programs for everyday health and learning. Every one of them is small, starts at once and works without a network connection.

Have a look at our other titles: there may be one that is just right for you, your family or your friends.</source>
        <translation>Quillfen Softwares entwickelt einfache, freundliche Programme für Gesundheit und Lernen im Alltag. Jedes ist klein, startet sofort und arbeitet ohne Netzverbindung.

Sehen Sie sich unsere anderen Titel an: Vielleicht ist einer genau richtig für Sie, Ihre Familie oder Ihre Freunde.</translation>
    </message>
    <message>
        <source>Click Here To Visit Quillfen Softwares</source>
        <translation>Quillfen Softwares besuchen</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Exit window: refer a friend, visit the discussion board, or exit</source>
        <translation>Abschiedsfenster: einen Freund empfehlen, das Diskussionsforum besuchen oder beenden</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw.</source>
        <translation>a. Legen Sie die vier Finger beider Hände direkt unter die Augen und die Daumen an den Kiefer.</translation>
    </message>
    <message>
        <source>b. Push your fingers gently upward.</source>
        <translation>b. Schieben Sie die Finger sanft nach oben.</translation>
    </message>
    <message>
        <source>c. Hold the pressure for a count of three.</source>
        <translation>c. Halten Sie den Druck, während Sie bis drei zählen.</translation>
    </message>
    <message>
        <source>d. Now push your fingers gently downward.</source>
        <translation>d. Schieben Sie die Finger nun sanft nach unten.</translation>
    </message>
    <message>
        <source>e. Repeat this massage thrice.</source>
        <translation>e. Wiederholen Sie diese Massage dreimal.</translation>
    </message>
    <message>
        <source>a. Promotes clear thinking.</source>
        <translation>a. Fördert klares Denken.</translation>
    </message>
    <message>
        <source>b. Sharpens the intellect.</source>
        <translation>b. Schärft den Verstand.</translation>
    </message>
    <message>
        <source>c. Improves concentration and focus.</source>
        <translation>c. Verbessert Konzentration und Fokus.</translation>
    </message>
    <message>
        <source>d. Develops patience and tolerance.</source>
        <translation>d. Entwickelt Geduld und Toleranz.</translation>
    </message>
    <message>
        <source>a. Sit down and press your elbow against your upper leg.</source>
        <translation>a. Setzen Sie sich und drücken Sie den Ellbogen gegen den Oberschenkel.</translation>
    </message>
    <message>
        <source>b. Move the elbow slowly up and down along the leg, keeping the pressure.</source>
        <translation>b. Bewegen Sie den Ellbogen unter Druck langsam am Bein auf und ab.</translation>
    </message>
    <message>
        <source>c. Repeat this massage thrice.</source>
        <translation>c. Wiederholen Sie diese Massage dreimal.</translation>
    </message>
    <message>
        <source>This massage strengthens your thoughts and helps you keep your focus on the work in hand.</source>
        <translation>Diese Massage stärkt Ihre Gedanken und hilft Ihnen, sich auf die anstehende Arbeit zu konzentrieren.</translation>
    </message>
    <message>
        <source>a. Reach over to your back and place your fingers against your shoulder blades.</source>
        <translation>a. Greifen Sie auf Ihren Rücken und legen Sie die Finger an die Schulterblätter.</translation>
    </message>
    <message>
        <source>b. Press the shoulder blades firmly with your fingertips.</source>
        <translation>b. Drücken Sie die Schulterblätter fest mit den Fingerspitzen.</translation>
    </message>
    <message>
        <source>c. Now press the elbow of one arm into the palm of the other hand.</source>
        <translation>c. Drücken Sie nun den Ellbogen eines Arms in die Handfläche der anderen Hand.</translation>
    </message>
    <message>
        <source>d. Repeat this massage thrice.</source>
        <translation>d. Wiederholen Sie diese Massage dreimal.</translation>
    </message>
    <message>
        <source>a. Frees you from pent-up emotions and tension.</source>
        <translation>a. Befreit von aufgestauten Gefühlen und Anspannung.</translation>
    </message>
    <message>
        <source>b. Improves blood circulation.</source>
        <translation>b. Verbessert die Durchblutung.</translation>
    </message>
    <message>
        <source>c. Strengthens your memory.</source>
        <translation>c. Stärkt Ihr Gedächtnis.</translation>
    </message>
    <message>
        <source>a. Place both your hands on your thigh.</source>
        <translation>a. Legen Sie beide Hände auf den Oberschenkel.</translation>
    </message>
    <message>
        <source>b. Press firmly into the thigh with your thumbs.</source>
        <translation>b. Drücken Sie die Daumen fest in den Oberschenkel.</translation>
    </message>
    <message>
        <source>c. Move your thumbs up, down and sideways, keeping the pressure.</source>
        <translation>c. Bewegen Sie die Daumen unter Druck auf, ab und seitwärts.</translation>
    </message>
    <message>
        <source>This massage sharpens your memory and helps you to solve difficult problems with ease.</source>
        <translation>Diese Massage schärft Ihr Gedächtnis und hilft Ihnen, schwierige Probleme mit Leichtigkeit zu lösen.</translation>
    </message>
    <message>
        <source>a. Hold your arm just below the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Fassen Sie den Arm direkt unter dem Ellbogen mit Daumen und Fingern der anderen Hand.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the forearm.</source>
        <translation>b. Bewegen Sie die Finger langsam am Unterarm auf und ab.</translation>
    </message>
    <message>
        <source>c. Apply gentle pressure and hold it for a count of three.</source>
        <translation>c. Üben Sie sanften Druck aus und halten Sie ihn, während Sie bis drei zählen.</translation>
    </message>
    <message>
        <source>This is the only massage which provides nourishment to your entire body.</source>
        <translation>Dies ist die einzige Massage, die Ihren ganzen Körper nährt.</translation>
    </message>
    <message>
        <source>a. Hold one hand with the thumb and fingers of the other hand.</source>
        <translation>a. Fassen Sie eine Hand mit Daumen und Fingern der anderen Hand.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down over the hand.</source>
        <translation>b. Bewegen Sie die Finger langsam über der Hand auf und ab.</translation>
    </message>
    <message>
        <source>This massage spreads the energy of your body evenly, so that every part of it feels refreshed.</source>
        <translation>Diese Massage verteilt die Energie Ihres Körpers gleichmäßig, sodass sich jeder Teil erfrischt anfühlt.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw.</source>
        <translation>a. Legen Sie die vier Finger beider Hände an die Schläfen und die Daumen an den Kiefer.</translation>
    </message>
    <message>
        <source>b. Apply gentle pressure on the temples and then release it.</source>
        <translation>b. Üben Sie sanften Druck auf die Schläfen aus und lassen Sie dann los.</translation>
    </message>
    <message>
        <source>a. Brings clarity to your mind.</source>
        <translation>a. Bringt Klarheit in Ihren Geist.</translation>
    </message>
    <message>
        <source>b. Builds the determination to resolve problems.</source>
        <translation>b. Stärkt die Entschlossenheit, Probleme zu lösen.</translation>
    </message>
    <message>
        <source>c. Helps you take the right action at the right time.</source>
        <translation>c. Hilft Ihnen, zur richtigen Zeit richtig zu handeln.</translation>
    </message>
    <message>
        <source>d. Makes you more decisive.</source>
        <translation>d. Macht Sie entscheidungsfreudiger.</translation>
    </message>
    <message>
        <source>a. Join the tips of your thumb and index finger.</source>
        <translation>a. Legen Sie die Spitzen von Daumen und Zeigefinger aneinander.</translation>
    </message>
    <message>
        <source>b. Place them on the bridge of your nose.</source>
        <translation>b. Setzen Sie sie auf Ihren Nasenrücken.</translation>
    </message>
    <message>
        <source>c. Pinch the bridge gently, hold for a moment and release.</source>
        <translation>c. Drücken Sie den Nasenrücken sanft zusammen, halten Sie kurz und lassen Sie los.</translation>
    </message>
    <message>
        <source>a. Improves concentration.</source>
        <translation>a. Verbessert die Konzentration.</translation>
    </message>
    <message>
        <source>c. Encourages creativity.</source>
        <translation>c. Fördert die Kreativität.</translation>
    </message>
    <message>
        <source>d. Promotes clear and free thinking.</source>
        <translation>d. Fördert klares und freies Denken.</translation>
    </message>
    <message>
        <source>a. Place your index fingers on both sides of your nose.</source>
        <translation>a. Legen Sie die Zeigefinger an beide Seiten der Nase.</translation>
    </message>
    <message>
        <source>b. Massage the sides of the nose with small circular movements.</source>
        <translation>b. Massieren Sie die Nasenseiten mit kleinen kreisenden Bewegungen.</translation>
    </message>
    <message>
        <source>c. Increase the pressure slowly and then release it.</source>
        <translation>c. Verstärken Sie den Druck langsam und lassen Sie dann los.</translation>
    </message>
    <message>
        <source>d. Repeat this massage 24 times.</source>
        <translation>d. Wiederholen Sie diese Massage 24-mal.</translation>
    </message>
    <message>
        <source>a. Balances body, mind and soul.</source>
        <translation>a. Bringt Körper, Geist und Seele ins Gleichgewicht.</translation>
    </message>
    <message>
        <source>b. Brings clarity of thought.</source>
        <translation>b. Schafft gedankliche Klarheit.</translation>
    </message>
    <message>
        <source>c. Improves focus and concentration.</source>
        <translation>c. Verbessert Fokus und Konzentration.</translation>
    </message>
    <message>
        <source>d. Helps you analyse situations.</source>
        <translation>d. Hilft Ihnen, Situationen zu analysieren.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your jaw.</source>
        <translation>a. Legen Sie die vier Finger beider Hände nahe an die Wangenknochen und die Daumen an den Kiefer.</translation>
    </message>
    <message>
        <source>b. Press the cheekbones gently.</source>
        <translation>b. Drücken Sie sanft auf die Wangenknochen.</translation>
    </message>
    <message>
        <source>c. Increase the pressure, hold it and release slowly.</source>
        <translation>c. Verstärken Sie den Druck, halten Sie ihn und lassen Sie langsam los.</translation>
    </message>
    <message>
        <source>a. Gives you a sharp and quick mind.</source>
        <translation>a. Schenkt Ihnen einen scharfen und wachen Geist.</translation>
    </message>
    <message>
        <source>b. Improves concentration.</source>
        <translation>b. Verbessert die Konzentration.</translation>
    </message>
    <message>
        <source>c. Sharpens the intellect.</source>
        <translation>c. Schärft den Verstand.</translation>
    </message>
    <message>
        <source>d. Encourages creativity.</source>
        <translation>d. Fördert die Kreativität.</translation>
    </message>
    <message>
        <source>a. Place your index fingers and thumbs on both sides of your neck.</source>
        <translation>a. Legen Sie Zeigefinger und Daumen an beide Seiten des Halses.</translation>
    </message>
    <message>
        <source>b. Slide them slowly up and down the neck.</source>
        <translation>b. Streichen Sie damit langsam am Hals auf und ab.</translation>
    </message>
    <message>
        <source>c. Press, count to three and release.</source>
        <translation>c. Drücken Sie, zählen Sie bis drei und lassen Sie los.</translation>
    </message>
    <message>
        <source>a. Strengthens your memory.</source>
        <translation>a. Stärkt Ihr Gedächtnis.</translation>
    </message>
    <message>
        <source>b. Balances your feelings and emotions.</source>
        <translation>b. Gleicht Ihre Gefühle und Emotionen aus.</translation>
    </message>
    <message>
        <source>c. Increases your tolerance.</source>
        <translation>c. Steigert Ihre Toleranz.</translation>
    </message>
    <message>
        <source>a. Spread out the fingers of both hands.</source>
        <translation>a. Spreizen Sie die Finger beider Hände.</translation>
    </message>
    <message>
        <source>b. Place your thumbs behind your ears.</source>
        <translation>b. Legen Sie die Daumen hinter die Ohren.</translation>
    </message>
    <message>
        <source>c. Slide your fingers outward across your head with a little pressure.</source>
        <translation>c. Streichen Sie die Finger mit leichtem Druck über den Kopf nach außen.</translation>
    </message>
    <message>
        <source>d. Repeat this massage four to six times.</source>
        <translation>d. Wiederholen Sie diese Massage vier- bis sechsmal.</translation>
    </message>
    <message>
        <source>a. Fills you with fresh energy.</source>
        <translation>a. Erfüllt Sie mit frischer Energie.</translation>
    </message>
    <message>
        <source>b. Relieves pain and stress.</source>
        <translation>b. Lindert Schmerzen und Stress.</translation>
    </message>
    <message>
        <source>c. Eases headaches and backaches.</source>
        <translation>c. Lindert Kopf- und Rückenschmerzen.</translation>
    </message>
    <message>
        <source>d. Improves concentration.</source>
        <translation>d. Verbessert die Konzentration.</translation>
    </message>
    <message>
        <source>a. Place your palms on both sides of your head.</source>
        <translation>a. Legen Sie die Handflächen an beide Seiten des Kopfes.</translation>
    </message>
    <message>
        <source>b. Press your palms gently inward.</source>
        <translation>b. Drücken Sie die Handflächen sanft nach innen.</translation>
    </message>
    <message>
        <source>c. Run your fingers across your skull with firm pressure.</source>
        <translation>c. Fahren Sie mit festem Druck mit den Fingern über die Schädeldecke.</translation>
    </message>
    <message>
        <source>a. Restores your energy.</source>
        <translation>a. Stellt Ihre Energie wieder her.</translation>
    </message>
    <message>
        <source>b. Relieves headaches and other pains.</source>
        <translation>b. Lindert Kopfschmerzen und andere Schmerzen.</translation>
    </message>
    <message>
        <source>a. Spread your index and middle fingers apart.</source>
        <translation>a. Spreizen Sie Zeige- und Mittelfinger.</translation>
    </message>
    <message>
        <source>b. Hold your ears between the two fingers.</source>
        <translation>b. Nehmen Sie die Ohren zwischen die beiden Finger.</translation>
    </message>
    <message>
        <source>c. Press the fingers gently against your head.</source>
        <translation>c. Drücken Sie die Finger sanft gegen den Kopf.</translation>
    </message>
    <message>
        <source>d. Rub the fingers slowly up and down.</source>
        <translation>d. Reiben Sie die Finger langsam auf und ab.</translation>
    </message>
    <message>
        <source>a. Increases your tolerance.</source>
        <translation>a. Steigert Ihre Toleranz.</translation>
    </message>
    <message>
        <source>b. Helps you deal with people.</source>
        <translation>b. Hilft Ihnen im Umgang mit Menschen.</translation>
    </message>
    <message>
        <source>c. Balances your emotions and feelings.</source>
        <translation>c. Gleicht Ihre Emotionen und Gefühle aus.</translation>
    </message>
    <message>
        <source>a. Hold your arm just above the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Fassen Sie den Arm direkt über dem Ellbogen mit Daumen und Fingern der anderen Hand.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the upper arm.</source>
        <translation>b. Bewegen Sie die Finger langsam am Oberarm auf und ab.</translation>
    </message>
    <message>
        <source>a. Raises your awareness.</source>
        <translation>a. Steigert Ihr Bewusstsein.</translation>
    </message>
    <message>
        <source>b. Keeps you alert.</source>
        <translation>b. Hält Sie wach.</translation>
    </message>
    <message>
        <source>c. Improves your metabolism.</source>
        <translation>c. Verbessert Ihren Stoffwechsel.</translation>
    </message>
    <message>
        <source>a. Interlock the fingers of both hands.</source>
        <translation>a. Verschränken Sie die Finger beider Hände.</translation>
    </message>
    <message>
        <source>b. Push the hands inward against each other and hold.</source>
        <translation>b. Drücken Sie die Hände gegeneinander und halten Sie.</translation>
    </message>
    <message>
        <source>c. Pull the hands outward and hold.</source>
        <translation>c. Ziehen Sie die Hände nach außen und halten Sie.</translation>
    </message>
    <message>
        <source>d. Fold your fingers outward, stretching them gently.</source>
        <translation>d. Biegen Sie die Finger nach außen und dehnen Sie sie sanft.</translation>
    </message>
    <message>
        <source>a. Helps you regain your energy.</source>
        <translation>a. Hilft Ihnen, neue Energie zu gewinnen.</translation>
    </message>
    <message>
        <source>b. Eases stress and tension.</source>
        <translation>b. Lindert Stress und Anspannung.</translation>
    </message>
    <message>
        <source>c. Relaxes your whole body.</source>
        <translation>c. Entspannt Ihren ganzen Körper.</translation>
    </message>
    <message>
        <source>a. Hold each finger of one hand between the index and middle finger of the other hand.</source>
        <translation>a. Nehmen Sie jeden Finger einer Hand zwischen Zeige- und Mittelfinger der anderen Hand.</translation>
    </message>
    <message>
        <source>b. Pull the finger gently outward.</source>
        <translation>b. Ziehen Sie den Finger sanft nach außen.</translation>
    </message>
    <message>
        <source>c. Press, hold for a moment and release.</source>
        <translation>c. Drücken Sie, halten Sie kurz und lassen Sie los.</translation>
    </message>
    <message>
        <source>a. Brings new creative ideas.</source>
        <translation>a. Bringt neue kreative Ideen.</translation>
    </message>
    <message>
        <source>b. Balances your mind and energy.</source>
        <translation>b. Bringt Geist und Energie ins Gleichgewicht.</translation>
    </message>
    <message>
        <source>c. Increases your mental energy.</source>
        <translation>c. Steigert Ihre geistige Energie.</translation>
    </message>
    <message>
        <source>a. Hold your leg with the thumbs and fingers of both hands.</source>
        <translation>a. Fassen Sie Ihr Bein mit Daumen und Fingern beider Hände.</translation>
    </message>
    <message>
        <source>b. Move your fingers up and down the leg with firm pressure.</source>
        <translation>b. Bewegen Sie die Finger mit festem Druck am Bein auf und ab.</translation>
    </message>
    <message>
        <source>This massage lets energy flow freely from your head down to your feet, leaving you calm and refreshed.</source>
        <translation>Diese Massage lässt die Energie frei vom Kopf bis zu den Füßen fließen, sodass Sie ruhig und erfrischt sind.</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Gedächtnis</translation>
    </message>
    <message>
        <source>Vitality</source>
        <translation>Vitalität</translation>
    </message>
    <message>
        <source>Decision Making</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Clear Thinking</source>
        <translation>Klares Denken</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Urteilsvermögen</translation>
    </message>
    <message>
        <source>Creative Thinking</source>
        <translation>Kreatives Denken</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Fresh Energy</source>
        <translation>Frische Energie</translation>
    </message>
    <message>
        <source>Headaches</source>
        <translation>Kopfschmerzen</translation>
    </message>
    <message>
        <source>Friendship</source>
        <translation>Freundschaft</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Stoffwechsel</translation>
    </message>
    <message>
        <source>Circulation</source>
        <translation>Durchblutung</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>Energy Flow</source>
        <translation>Energiefluss</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Show Reflexology Points</source>
        <translation>Reflexzonen anzeigen</translation>
    </message>
    <message>
        <source>Show Massage Technique</source>
        <translation>Massagetechnik anzeigen</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexologie v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Besuchen Sie das Zantor-Diskussionsforum: Erfahrungen teilen und von anderen lernen</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is a combination of Reflexology and Shiatsu Self Massage software. Look up the reflex points of everyday ailments, or learn simple massage techniques for body and mind.</source>
        <translation>Das kostenlose Zantor Reflexologie verbindet Fußreflexzonenmassage und Shiatsu-Selbstmassage in einer Software. Schlagen Sie die Reflexzonen alltäglicher Leiden nach oder lernen Sie einfache Massagetechniken für Körper und Geist.</translation>
    </message>
    <message>
        <source>Please select your preferred form of massage treatment and then click on Proceed.</source>
        <translation>Bitte wählen Sie die gewünschte Form der Massage und klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage</source>
        <translation>Shiatsu-Selbstmassage</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Reflexologie</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is an unique instructional tool which aims to teach you the basics of reflexology - the holistic therapy. It shows you where the reflex points of an ailment lie on your feet and hands.</source>
        <translation>Das kostenlose Zantor Reflexologie ist ein einzigartiges Lernprogramm, das Ihnen die Grundlagen der Reflexzonenmassage vermittelt - der ganzheitlichen Therapie. Es zeigt, wo die Reflexzonen eines Leidens an Füßen und Händen liegen.</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Zantor Reflexologie ist ein Begleiter für jedes Alter. Wählen Sie ein Leiden und beginnen Sie Ihre Selbstbehandlung!</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>An unique instructional tool which aims to teach you the basics of the acupuncture therapy. Learn simple finger pressure techniques that you can practise on yourself at any time.</source>
        <translation>Ein einzigartiges Lernprogramm, das Ihnen die Grundlagen der Akupunkturtherapie vermittelt. Lernen Sie einfache Fingerdrucktechniken, die Sie jederzeit an sich selbst anwenden können.</translation>
    </message>
    <message>
        <source>It acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Ein nützlicher Begleiter für Menschen jeden Alters. Wählen Sie einfach ein Leiden und beginnen Sie Ihre Selbstbehandlung!</translation>
    </message>
    <message>
        <source>Add your company&apos;s name and logo to Zantor Reflexology with a co-branded edition. Click Here for more info on co-branding.</source>
        <translation>Fügen Sie Zantor Reflexologie mit einer Co-Branding-Ausgabe Name und Logo Ihrer Firma hinzu. Hier klicken für mehr Informationen.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Verkaufen Sie Zantor Reflexologie unter Ihrer eigenen Marke in einer eigenen Ausgabe. Hier klicken für mehr Details.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Besuchen Sie &amp;uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Aktualisierung suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Über die Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Ailment</source>
        <translation>Leiden</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Main window: choose an ailment</source>
        <translation>Hauptfenster: ein Leiden wählen</translation>
    </message>
    <message>
        <source>Main window: choose a goal</source>
        <translation>Hauptfenster: ein Ziel wählen</translation>
    </message>
    <message>
        <source>Main window: choose Reflexology or Shiatsu Self Massage</source>
        <translation>Hauptfenster: Reflexologie oder Shiatsu-Selbstmassage wählen</translation>
    </message>
</context>
<context>
    <name>Meridians</name>
    <message>
        <source>Bladder Meridian</source>
        <translation>Blase</translation>
    </message>
    <message>
        <source>Gall Bladder Meridian</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Lung Meridian</source>
        <translation>Lunge</translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation>Magen</translation>
    </message>
    <message>
        <source>S. Intestine Meridian</source>
        <translation>Dünndarm</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>3-facher Erwärmer</translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation>Milz</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReflexPoints</name>
    <message>
        <source>(18) Stomach and Duodenum</source>
        <translation>(18) Magen und Zwölffingerdarm</translation>
    </message>
    <message>
        <source>(36) Appendix</source>
        <translation>(36) Blinddarm</translation>
    </message>
    <message>
        <source>(16) Pancreas</source>
        <translation>(16) Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>(6) Lymph areas</source>
        <translation>(6) Lymphbereiche</translation>
    </message>
    <message>
        <source>(32) Small intestine</source>
        <translation>(32) Dünndarm</translation>
    </message>
    <message>
        <source>(29),(30) Colon areas</source>
        <translation>(29),(30) Dickdarmbereiche</translation>
    </message>
    <message>
        <source>(41) Rectum</source>
        <translation>(41) Mastdarm</translation>
    </message>
    <message>
        <source>(25) Kidneys</source>
        <translation>(25) Nieren</translation>
    </message>
    <message>
        <source>(22) Gall bladder</source>
        <translation>(22) Gallenblase</translation>
    </message>
    <message>
        <source>(42) Uterus</source>
        <translation>(42) Gebärmutter</translation>
    </message>
    <message>
        <source>(23) Adrenal glands</source>
        <translation>(23) Nebennieren</translation>
    </message>
    <message>
        <source>(19) Liver</source>
        <translation>(19) Leber</translation>
    </message>
    <message>
        <source>(4) Nose - front and temporal areas</source>
        <translation>(4) Nase - Stirn- und Schläfenbereich</translation>
    </message>
    <message>
        <source>(12) Lungs and Bronchi</source>
        <translation>(12) Lunge und Bronchien</translation>
    </message>
    <message>
        <source>(7) Parathyroid glands</source>
        <translation>(7) Nebenschilddrüsen</translation>
    </message>
    <message>
        <source>(20) Spleen</source>
        <translation>(20) Milz</translation>
    </message>
    <message>
        <source>(52) Tonsil</source>
        <translation>(52) Mandel</translation>
    </message>
    <message>
        <source>(1) Head</source>
        <translation>(1) Kopf</translation>
    </message>
    <message>
        <source>(18) Duodenum</source>
        <translation>(18) Zwölffingerdarm</translation>
    </message>
    <message>
        <source>(1) Head - frontal</source>
        <translation>(1) Kopf - Stirnbereich</translation>
    </message>
    <message>
        <source>(4) Temporal areas</source>
        <translation>(4) Schläfenbereiche</translation>
    </message>
    <message>
        <source>(38) Hip and lower back</source>
        <translation>(38) Hüfte und unterer Rücken</translation>
    </message>
    <message>
        <source>(15) Spine</source>
        <translation>(15) Wirbelsäule</translation>
    </message>
    <message>
        <source>(5) Neck</source>
        <translation>(5) Nacken</translation>
    </message>
    <message>
        <source>(33) Sacral</source>
        <translation>(33) Kreuzbein</translation>
    </message>
    <message>
        <source>(8) Ear</source>
        <translation>(8) Ohr</translation>
    </message>
    <message>
        <source>(34) Bladder</source>
        <translation>(34) Blase</translation>
    </message>
    <message>
        <source>(14) Heart</source>
        <translation>(14) Herz</translation>
    </message>
    <message>
        <source>(9) Eyes</source>
        <translation>(9) Augen</translation>
    </message>
    <message>
        <source>(8) Ears</source>
        <translation>(8) Ohren</translation>
    </message>
    <message>
        <source>(27) Waist</source>
        <translation>(27) Taille</translation>
    </message>
    <message>
        <source>(49) Ovaries</source>
        <translation>(49) Eierstöcke</translation>
    </message>
    <message>
        <source>(49) Testes</source>
        <translation>(49) Hoden</translation>
    </message>
    <message>
        <source>(43) Prostrate glands</source>
        <translation>(43) Prostata</translation>
    </message>
    <message>
        <source>(11) Shoulder</source>
        <translation>(11) Schulter</translation>
    </message>
    <message>
        <source>(17) Solar plexus</source>
        <translation>(17) Solarplexus</translation>
    </message>
    <message>
        <source>(10) Thyroid glands</source>
        <translation>(10) Schilddrüse</translation>
    </message>
    <message>
        <source>(3) Pituitary glands</source>
        <translation>(3) Hypophyse</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Click here to see the reflex points on Foot Chart</source>
        <translation>Hier klicken, um die Reflexzonen auf der Fußkarte zu sehen</translation>
    </message>
    <message>
        <source>Click here to see the reflex points on Hand Chart</source>
        <translation>Hier klicken, um die Reflexzonen auf der Handkarte zu sehen</translation>
    </message>
    <message>
        <source>No printer is installed. You can still save the sheet with File, Export as PDF, and print it elsewhere.</source>
        <translation>Es ist kein Drucker installiert. Sie können das Behandlungsblatt trotzdem mit Datei, Als PDF exportieren speichern und anderswo drucken.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1.

%2</source>
        <translation>Das Behandlungsblatt konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexologie v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Besuchen Sie das Zantor-Diskussionsforum: Erfahrungen teilen und von anderen lernen</translation>
    </message>
    <message>
        <source>&amp;Foot Chart</source>
        <translation>&amp;Fußkarte</translation>
    </message>
    <message>
        <source>&amp;Hand Chart</source>
        <translation>&amp;Handkarte</translation>
    </message>
    <message>
        <source>Press The Affected Reflex Point For Your Reflexology Treatment</source>
        <translation>Drücken Sie die betroffene Reflexzone für Ihre Behandlung</translation>
    </message>
    <message>
        <source>Foot&apos;s Reflex Points</source>
        <translation>Reflexzonen des Fußes</translation>
    </message>
    <message>
        <source>Hand&apos;s Reflex Points</source>
        <translation>Reflexzonen der Hand</translation>
    </message>
    <message>
        <source>     Reflex Points     </source>
        <translation>     Reflexzonen     </translation>
    </message>
    <message>
        <source>Move mouse over list of body area in the above list to see the corresponding highlighted point</source>
        <translation>Zeigen Sie mit der Maus auf einen Körperbereich der Liste oben, um die zugehörige Zone markiert zu sehen</translation>
    </message>
    <message>
        <source>Disease Related To</source>
        <translation>Gehört zu</translation>
    </message>
    <message>
        <source>Affected Areas</source>
        <translation>Betroffene Bereiche</translation>
    </message>
    <message>
        <source>The word &apos;Shiatsu&apos; has been derived from a Japanese term which means &apos;finger pressure&apos;. It is a form of bodywork in which pressure is applied with the fingers, thumbs and palms along the energy channels of the body, the meridians. Its aim is to balance the flow of energy through the body. Shiatsu Self Massage lets you apply these techniques to yourself.</source>
        <translation>Das Wort &apos;Shiatsu&apos; stammt aus dem Japanischen und bedeutet &apos;Fingerdruck&apos;. Bei dieser Körperarbeit wird mit Fingern, Daumen und Handflächen Druck entlang der Energiebahnen des Körpers, der Meridiane, ausgeübt. Ziel ist es, den Energiefluss im Körper auszugleichen. Mit der Shiatsu-Selbstmassage wenden Sie diese Techniken an sich selbst an.</translation>
    </message>
    <message>
        <source>As per expert opinion, each Shiatsu session should be carried on for a minimum duration of 40 minutes to 1 hour. The session usually takes place on a padded mat on the floor.</source>
        <translation>Nach Meinung von Fachleuten sollte jede Shiatsu-Sitzung mindestens 40 Minuten bis 1 Stunde dauern. Die Sitzung findet meist auf einer gepolsterten Matte am Boden statt.</translation>
    </message>
    <message>
        <source>The session generally begins with subtle stretching to help stimulate the movement of energy and to relax the muscles. Pressure is then applied along the meridians with the fingers, thumbs and palms. It ends with a short rest, so that the body can settle.</source>
        <translation>Die Sitzung beginnt meist mit sanften Dehnungen, die den Energiefluss anregen und die Muskeln entspannen. Dann wird mit Fingern, Daumen und Handflächen Druck entlang der Meridiane ausgeübt. Sie endet mit einer kurzen Ruhepause, damit der Körper zur Ruhe kommt.</translation>
    </message>
    <message>
        <source>Massage Technique</source>
        <translation>Massagetechnik</translation>
    </message>
    <message>
        <source>Massage Technique 1</source>
        <translation>Massagetechnik 1</translation>
    </message>
    <message>
        <source>Massage Technique 2</source>
        <translation>Massagetechnik 2</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Wirkungen</translation>
    </message>
    <message>
        <source>Effects Of Technique 1</source>
        <translation>Wirkungen der Technik 1</translation>
    </message>
    <message>
        <source>Effects Of Technique 2</source>
        <translation>Wirkungen der Technik 2</translation>
    </message>
    <message>
        <source>Color of circle refers the following Meridians</source>
        <translation>Die Farbe des Kreises steht für diese Meridiane</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage is known to relieve the pain associated with a wide range of conditions. It can ease headaches, back and neck pain, stiff joints, tension and fatigue.</source>
        <translation>Shiatsu-Selbstmassage ist dafür bekannt, Schmerzen bei vielen Beschwerden zu lindern. Sie kann Kopf-, Rücken- und Nackenschmerzen, steife Gelenke, Anspannung und Müdigkeit lindern.</translation>
    </message>
    <message>
        <source>Benefits of Shiatsu</source>
        <translation>Nutzen von Shiatsu</translation>
    </message>
    <message>
        <source>Shiatsu is a deeply relaxing treatment and regular sessions act as stress busters in our daily lives. Shiatsu treatment ensures increased vitality and relaxation of the human body.</source>
        <translation>Shiatsu ist eine tief entspannende Behandlung, und regelmäßige Sitzungen helfen gegen den Stress des Alltags. Eine Shiatsu-Behandlung sorgt für mehr Vitalität und Entspannung des Körpers.</translation>
    </message>
    <message>
        <source>Some of the immediate benefits of Shiatsu are:</source>
        <translation>Einige unmittelbare Vorteile von Shiatsu:</translation>
    </message>
    <message>
        <source>1. Stimulation of the circulatory and hormonal systems.</source>
        <translation>1. Anregung von Kreislauf und Hormonsystem.</translation>
    </message>
    <message>
        <source>2. Regulate the activity of the nervous system.</source>
        <translation>2. Regulierung der Tätigkeit des Nervensystems.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Verkaufen Sie Zantor Reflexologie unter Ihrer eigenen Marke in einer eigenen Ausgabe. Hier klicken für mehr Details.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Zoom Chart</source>
        <translation>&amp;Karte vergrößern</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Besuchen Sie &amp;uns online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach &amp;Aktualisierung suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Über die Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Result window</source>
        <translation>Ergebnisfenster</translation>
    </message>
    <message>
        <source>Technique and effects</source>
        <translation>Technik und Wirkungen</translation>
    </message>
    <message>
        <source>Massage techniques</source>
        <translation>Massagetechniken</translation>
    </message>
    <message>
        <source>Effects of the techniques</source>
        <translation>Wirkungen der Techniken</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search ailments, reflex points and goals</source>
        <translation>Leiden, Reflexzonen und Ziele suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Lists the ailments and goals whose names, reflex points, steps or effects begin with the words typed</source>
        <translation>Listet die Leiden und Ziele auf, deren Namen, Reflexzonen, Schritte oder Wirkungen mit den eingegebenen Wörtern beginnen</translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>Reflex point</source>
        <translation>Reflexzone</translation>
    </message>
    <message>
        <source>Affected area</source>
        <translation>Betroffener Bereich</translation>
    </message>
    <message>
        <source>Body system</source>
        <translation>Körpersystem</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>No ailment, reflex point or goal matches</source>
        <translation>Kein Leiden, keine Reflexzone und kein Ziel passt</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Reflexologie</translation>
    </message>
    <message>
        <source>Shiatsu</source>
        <translation>Shiatsu</translation>
    </message>
</context>
<context>
    <name>TreatmentSheet</name>
    <message>
        <source>Reflexology sheet</source>
        <translation>Behandlungsblatt Reflexologie</translation>
    </message>
    <message>
        <source>Body system:</source>
        <translation>Körpersystem:</translation>
    </message>
    <message>
        <source>Affected areas:</source>
        <translation>Betroffene Bereiche:</translation>
    </message>
    <message>
        <source>Reflex points</source>
        <translation>Reflexzonen</translation>
    </message>
    <message>
        <source>Foot chart</source>
        <translation>Fußkarte</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Handkarte</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Shiatsu self massage sheet</source>
        <translation>Behandlungsblatt Shiatsu-Selbstmassage</translation>
    </message>
    <message>
        <source>Massage technique %1</source>
        <translation>Massagetechnik %1</translation>
    </message>
    <message>
        <source>Massage technique</source>
        <translation>Massagetechnik</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Wirkungen</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Die PDF-Datei konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieser Software<byte value="xd"/>Möchten Sie nach einer Aktualisierung suchen?</translation>
    </message>
</context>
</TS>
