\ Problème écrit par tablor au format LP
Maximize
 profit: 3 chaises + 5 tables
Subject To
 atelier: 3 chaises + 2 tables <= 18
 boisCh: chaises <= 4
 boisTa: 2 tables <= 12
End
